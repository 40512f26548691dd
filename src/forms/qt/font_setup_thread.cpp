#include "font_setup_thread.h"

#include <fontconfig/fontconfig.h>

#include "form_description.h"
#include "installed_font_family.h"

namespace forms {

// Fontconfig keeps one current configuration for the process and sets it up
// safely from any thread: a lookup that came first would only repeat the work.
// The families' cache is the thread's alone until the join.
FontSetupThread::FontSetupThread(std::vector<const FormDescription *> windowsToCome)
    : thread_([windows = std::move(windowsToCome)] {
          FcInit();
          for (const FormDescription *window : windows) {
              installedFontFamily(window->font.family);
              for (const ControlDescription &row : window->controls)
                  if (row.font)
                      installedFontFamily(row.font->family);
          }
      })
{
}

FontSetupThread::~FontSetupThread()
{
    join();
}

void FontSetupThread::join()
{
    if (thread_.joinable())
        thread_.join();
}

}  // namespace forms
