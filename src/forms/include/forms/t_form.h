#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "component_name.h"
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

    // The window keeps the description, stored for the program's lifetime.
    explicit TForm(const FormDescription &description);
    TForm(const FormDescription &&) = delete;
    ~TForm() override;

    void close();
    int showModal();
    int ModalResult() const;
    void setModalResult(int result);

    FormWindow *peer() const { return window_.get(); }

protected:
    // The component the description created under `name`. The build has
    // checked the name and class against the description the name was made
    // with; made with another window's, it may still miss here, and fails.
    template <class Component>
    Component *bind(ComponentName<Component> name) const
    {
        if (auto *found = dynamic_cast<Component *>(component(name.text())))
            return found;
        throw std::logic_error(std::string("the description has no such component: ") + name.text());
    }

private:
    TObject *component(const char *name) const;

    std::unique_ptr<FormWindow> window_;
};

}  // namespace forms
