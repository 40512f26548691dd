#pragma once

#include <thread>
#include <vector>

namespace forms {

struct FormDescription;

// Fontconfig reads its whole configuration and font list on first use, and
// each stored family is matched to an installed one: together about a third
// of the program's start. A thread of its own does both while the toolkit
// connects to the display and loads its plugins, which need no fonts; the
// first window's fonts are built after `join`.
class FontSetupThread {
public:
    explicit FontSetupThread(std::vector<const FormDescription *> windowsToCome);
    ~FontSetupThread();
    FontSetupThread(const FontSetupThread &) = delete;
    FontSetupThread &operator=(const FontSetupThread &) = delete;

    void join();

private:
    std::thread thread_;
};

}  // namespace forms
