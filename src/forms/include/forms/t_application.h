#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class TForm;

// What the program gives the application object for its start-up; the layer
// itself knows nothing of what the program calculates.
struct StartupDuties {
    // A picture resource's name, such as "pictures/MAINICON.ico".
    const char *iconResource = nullptr;
    // The desktop entry's id; it gives Wayland the app id.
    const char *desktopId = nullptr;
    // Run before the toolkit starts, so that no arithmetic ever runs under
    // other floating-point settings.
    std::function<void()> establishFloatingPointSettings = [] {};
    // Takes the regional settings' decimal symbol (UTF-8), at start and on
    // each change, and returns the separator in force.
    std::function<std::string(const std::string &)> useDecimalSymbol = [](const std::string &symbol) {
        return symbol;
    };
};

// The one application object: it has the floating-point settings and the
// decimal separator established as the program's duties say, forms the
// application title from the program file's name (also the application
// name, and so WM_CLASS) and sets the icon and the desktop id before any
// window exists. It reads no command line: the toolkit is given only the
// program's name, so none of Qt's own options act. It owns the forms from
// their creation to the end, runs the loop, ends it when the main form
// closes, on SIGTERM, SIGHUP or SIGINT, or at the end of the session whatever
// window is open, and shows every failure that leaves a handler in the error
// box. The first form created is the main form.
class TApplication {
public:
    // Of the command line only argv[0] is used: it names the program to Qt.
    TApplication(int &argc, char **argv, StartupDuties duties);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    std::string title() const;
    TForm *mainForm() const { return mainForm_; }

    // Creates a form and sets `reference` to it, until the form is destroyed.
    template <class Form>
    void createForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        Form *created = form.get();
        adopt(std::move(form), [&reference] { reference = nullptr; });
        reference = created;
    }

    // Shows the main form as the start show command asks and runs the loop;
    // then destroys the forms, the last created first. Returns the exit code.
    // Forms still there when the application object goes (a failure while
    // they were created) are destroyed before the toolkit.
    int run(int showCommand);
    // Ends the loop once control returns to it.
    void terminate();
    // Hides every form, then destroys them, the last created first.
    void destroyForms();

    // The error display: one modal box with the failure's message.
    void showException(const std::exception &failure);
    // A failure while the windows are created: a box without owner.
    void showStartupFailure(const std::exception &failure);

    void showMainForm(int showCommand);
    // Where the decimal symbol (UTF-8) comes from; replaced by tests, since
    // Linux announces no change of the regional settings.
    void setDecimalSymbolSource(std::function<std::string()> source);
    // The decimal separator in force, as the calculation reads and writes it.
    std::string decimalSeparator() const;

private:
    struct AdoptedForm {
        std::unique_ptr<TForm> form;
        std::function<void()> forget;  // clears the program's reference
    };
    // Keeps the form to the end and tells its window its surroundings.
    void adopt(std::unique_ptr<TForm> form, std::function<void()> forget);
    // Again at each change of the regional settings that the backend hears.
    void readDecimalSeparator();

    StartupDuties duties_;
    // The backend's side: its toolkit or the system's application window,
    // the loop and the boxes (application_contract.h).
    class Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
    std::vector<AdoptedForm> forms_;
    TForm *mainForm_ = nullptr;
    std::function<std::string()> decimalSymbol_;  // empty: the system's
    std::string decimalSeparator_;
};

// The application object, valid while it exists.
extern TApplication *Application;

}  // namespace forms
