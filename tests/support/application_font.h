#pragma once

#include <QApplication>
#include <QFont>

namespace testing_support {

// DejaVu Sans at a pixel size for the whole application while it lives, the
// font the application had before afterwards.
class ApplicationFont {
public:
    explicit ApplicationFont(int pixels) : previous_(QApplication::font())
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(previous_); }
    ApplicationFont(const ApplicationFont &) = delete;
    ApplicationFont &operator=(const ApplicationFont &) = delete;

private:
    QFont previous_;
};

}  // namespace testing_support
