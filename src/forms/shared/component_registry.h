#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/t_object.h"

namespace forms {

// The components a window's description created, owned by the window and
// looked up by their names. A name given twice keeps its first component.
class ComponentRegistry {
public:
    void add(const char *name, std::unique_ptr<TObject> component)
    {
        byName_.emplace(name, component.get());
        owned_.push_back(std::move(component));
    }

    // The component added under `name`, or nullptr.
    TObject *find(std::string_view name) const
    {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : found->second;
    }

private:
    std::vector<std::unique_ptr<TObject>> owned_;
    std::map<std::string, TObject *, std::less<>> byName_;
};

}  // namespace forms
