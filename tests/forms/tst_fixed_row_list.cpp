// The log's list places its rows by arithmetic instead of QListView's layout;
// everything a user or a screen reader meets must come out as QListView's
// own: places, hit rows, the scroll bar, every cursor key, scrolling to a
// row, clicks and the pixels. Each case drives a
// FixedRowListView and a QListView set up alike through the same steps.
#include <QtTest>

#include <QScrollBar>
#include <QStringListModel>
#include <vector>

#include "controls/fixed_height_delegate.h"
#include "controls/fixed_row_list_view.h"

namespace {

constexpr int kLineHeight = 13;

void setUp(QListView &list, int rows, int viewportHeight, bool alternating, bool byPixels)
{
    QStringList lines;
    for (int row = 0; row < rows; ++row)
        lines << QStringLiteral("line %1").arg(row) + QString(row % 7 * 5, u'W');
    list.setModel(new QStringListModel(lines, &list));
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setUniformItemSizes(true);
    list.setTextElideMode(Qt::ElideNone);
    list.setWordWrap(false);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setAlternatingRowColors(alternating);
    if (byPixels)
        list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setItemDelegate(new forms::FixedHeightDelegate(kLineHeight, &list));
    list.setGeometry(0, 0, 121, viewportHeight + 2 * list.frameWidth());
    list.show();
}

// What the two lists must agree on at any moment.
struct Look {
    int minimum, maximum, page, value, current;
    std::vector<QRect> places;
    std::vector<int> hits;
    QImage pixels;
    bool operator==(const Look &) const = default;
};

Look lookOf(QListView &list)
{
    QApplication::processEvents();
    Look look{list.verticalScrollBar()->minimum(),
              list.verticalScrollBar()->maximum(),
              list.verticalScrollBar()->pageStep(),
              list.verticalScrollBar()->value(),
              list.currentIndex().row(),
              {},
              {},
              list.viewport()->grab().toImage()};
    const int rows = list.model()->rowCount();
    for (int row = 0; row < rows; ++row)
        look.places.push_back(list.visualRect(list.model()->index(row, 0)));
    const QSize size = list.viewport()->size();
    for (int y = -2; y <= size.height() + 2; y += 3) {
        for (int x : {-1, 0, size.width() / 2, size.width() - 1, size.width()})
            look.hits.push_back(list.indexAt(QPoint(x, y)).row());
    }
    return look;
}

}  // namespace

class TestFixedRowList : public QObject {
    Q_OBJECT
private slots:
    void behavesAsQListView_data();
    void behavesAsQListView();
};

void TestFixedRowList::behavesAsQListView_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");  // of the viewport
    QTest::addColumn<bool>("alternating");
    QTest::addColumn<bool>("byPixels");
    QTest::newRow("empty") << 0 << 97 << false << false;
    QTest::newRow("fewer rows than fit") << 3 << 97 << false << false;
    QTest::newRow("many rows, a part row at the bottom") << 200 << 97 << false << false;
    QTest::newRow("many rows, whole rows in view") << 200 << 7 * kLineHeight << true << false;
    QTest::newRow("many rows, a pixel short of whole rows") << 200 << 7 * kLineHeight - 1 << false << false;
    QTest::newRow("a viewport of less than two rows") << 50 << kLineHeight + 10 << false << false;
    QTest::newRow("scrolled by pixels") << 200 << 97 << false << true;
    QTest::newRow("scrolled by pixels, fewer rows than fit") << 3 << 97 << false << true;
}

void TestFixedRowList::behavesAsQListView()
{
    QFETCH(int, rows);
    QFETCH(int, height);
    QFETCH(bool, alternating);
    QFETCH(bool, byPixels);
    forms::FixedRowListView tested;
    QListView reference;
    setUp(tested, rows, height, alternating, byPixels);
    setUp(reference, rows, height, alternating, byPixels);
    QVERIFY(QTest::qWaitForWindowExposed(&tested));
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    // Each list has the focus while it takes a step and is looked at.
    const auto take = [](QListView &list, auto step) {
        QApplication::setActiveWindow(&list);
        list.setFocus();
        step(list);
        return lookOf(list);
    };
    const auto both = [&](auto step, const char *what) {
        const Look a = take(tested, step), b = take(reference, step);
        QVERIFY2(a == b, qPrintable(QStringLiteral("after %1: scroll %2..%3 page %4 at %5, current %6 against "
                                                   "%7..%8 page %9 at %10, current %11; places %12, hits %13, "
                                                   "pixels %14")
                                        .arg(what)
                                        .arg(a.minimum)
                                        .arg(a.maximum)
                                        .arg(a.page)
                                        .arg(a.value)
                                        .arg(a.current)
                                        .arg(b.minimum)
                                        .arg(b.maximum)
                                        .arg(b.page)
                                        .arg(b.value)
                                        .arg(b.current)
                                        .arg(a.places == b.places ? "agree" : "differ")
                                        .arg(a.hits == b.hits ? "agree" : "differ")
                                        .arg(a.pixels == b.pixels ? "agree" : "differ")));
    };
    both([](QListView &) {}, "showing");
    for (const int key :
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_End, Qt::Key_PageUp,
          Qt::Key_Up, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Up}) {
        both([key](QListView &list) { QTest::keyClick(&list, Qt::Key(key)); },
             qPrintable(QKeySequence(key).toString()));
    }
    for (const auto hint : {QAbstractItemView::PositionAtTop, QAbstractItemView::PositionAtBottom,
                            QAbstractItemView::PositionAtCenter, QAbstractItemView::EnsureVisible}) {
        for (const int row : {0, 1, rows / 2, rows - 1}) {
            both([row, hint](QListView &list) { list.scrollTo(list.model()->index(row, 0), hint); },
                 "scrolling to a row");
        }
    }
    both([](QListView &list) { list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 3); },
         "moving the scroll bar");
    both([](QListView &list) { list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
         "a step of the scroll bar");
    for (const QPoint point : {QPoint(5, 5), QPoint(60, 40), QPoint(60, height - 6)}) {
        both([point](QListView &list) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point); }, "a click");
    }
    both(
        [](QListView &list) {
            qobject_cast<QStringListModel *>(list.model())->insertRows(list.model()->rowCount(), 1);
        },
        "a row appended");
}

QTEST_MAIN(TestFixedRowList)
#include "tst_fixed_row_list.moc"
