#pragma once

#include <stdexcept>
#include <string>

#include "form_description.h"
#include "t_object.h"

namespace forms {

class FormWindow;

// A top-level window built from its stored description (see FormWindow for
// its rules). A window class derives from it, binds its members to the
// components the description created and wires its handlers.
class TForm : public TObject {
public:
    static constexpr int kCancelResult = 2;

    explicit TForm(const FormDescription &description);
    ~TForm() override;

    void close();
    int showModal();
    int ModalResult() const;
    void setModalResult(int result);

    FormWindow *peer() const { return window_; }

protected:
    // The component the description created under `name`; a name the
    // description lacks, or one of another class, is a fault of the window
    // class and fails.
    template <class Component>
    Component *bind(const char *name) const
    {
        if (auto *found = dynamic_cast<Component *>(component(name)))
            return found;
        throw std::logic_error(std::string("the description has no such component: ") + name);
    }

private:
    TObject *component(const char *name) const;

    FormWindow *window_;
};

}  // namespace forms
