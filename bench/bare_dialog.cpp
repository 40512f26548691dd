// The yardstick for the About window's first opening: a plain Qt 6 window
// whose one menu opens, by F10 and Enter, a bare QDialog of the About
// window's size with a caption, a picture-sized label and a button.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

class Window : public QMainWindow {
public:
    Window()
    {
        setWindowTitle("Bare");
        setCentralWidget(new QWidget);
        help_ = menuBar()->addMenu("Помощь");
        connect(help_->addAction("О программе"), &QAction::triggered, this, [this] {
            QDialog dialog(this);
            dialog.setWindowTitle("О программе");
            const auto place = [&dialog](QWidget *widget, int x, int y, int w, int h) {
                widget->setParent(&dialog);
                widget->setGeometry(x, y, w, h);
            };
            place(new QLabel("Программа \"Вычислон\" Создатель: Тармелин"), 0, 0, 261, 57);
            place(new QLabel, 8, 56, 240, 180);
            place(new QPushButton("BitBtn1"), 88, 248, 75, 25);
            dialog.setGeometry(456, 325, 280, 320);
            dialog.exec();
        });
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_F10) {
            menuBar()->setActiveAction(help_->menuAction());
            help_->setActiveAction(help_->actions().constFirst());
        } else {
            QMainWindow::keyPressEvent(event);
        }
    }

private:
    QMenu *help_;
};

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Window window;
    window.setGeometry(254, 118, 500, 292);
    window.show();
    return application.exec();
}
