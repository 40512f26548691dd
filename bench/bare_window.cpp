// The baseline for the start-up benchmark: a plain Qt 6 window with the
// calculator's controls and menus, and nothing of the program's own.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

// Hangs the controls on one central widget without a layout, so that their fixed pixel coordinates
// stand, shows the finished window and stays in the event loop until it is closed.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto *client = new QWidget;
    window.setCentralWidget(client);
    window.setWindowTitle("Bare");
    // Parent first, then geometry: setParent moves a widget to the corner of its new parent and
    // would undo coordinates set before. The parent also deletes its children, so the bare new
    // calls need no delete.
    const auto place = [client](QWidget *widget, int x, int y, int w, int h) {
        widget->setParent(client);
        widget->setGeometry(x, y, w, h);
    };
    place(new QLabel("Результат ="), 16, 8, 61, 13);
    place(new QLabel("www.example.com"), 280, 208, 196, 23);
    place(new QLineEdit, 16, 24, 121, 21);
    place(new QLineEdit, 16, 48, 121, 21);
    place(new QPushButton("Посчитать"), 16, 72, 75, 25);
    const char *operations[] = {"Сложить", "Вычесть", "Умножить", "Разделить"};
    for (int i = 0; i < 4; ++i)
        place(new QRadioButton(operations[i]), 144, 24 + 16 * i, 113, 17);
    place(new QCheckBox("Вести лог"), 16, 208, 121, 17);
    place(new QListWidget, 16, 104, 121, 97);
    auto *combo = new QComboBox;
    combo->setEditable(true);
    for (const char *operation : operations)
        combo->addItem(operation);
    place(combo, 272, 16, 121, 21);
    place(new QPushButton("Посчитать"), 400, 16, 75, 19);
    QMenu *file = window.menuBar()->addMenu("Файл");
    file->addAction("Посчитать");
    file->addAction("Выход");
    window.menuBar()->addMenu("Помощь")->addAction("О программе");
    window.setGeometry(254, 118, 500, 292);
    // Shown last, since a child added to a parent already visible stays hidden until it is shown
    // itself.
    window.show();
    return application.exec();
}
