// The word-at-a-time run ends against a plain byte loop: every byte value
// as the one that ends the run, at every place in texts whose lengths lie
// around the 8- and 32-byte blocks, and runs that reach the end of the text.
#include <gtest/gtest.h>

#include <string>

#include "byte_runs.h"

namespace {

template <class InRun>
std::size_t plainRunEnd(std::string_view text, std::size_t from, InRun inRun)
{
    while (from < text.size() && inRun(text[from]))
        ++from;
    return from;
}

TEST(ByteRuns, EndWhereAByteLoopEnds)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t lengths[] = {0, 1, 2, 7, 8, 9, 15, 16, 17, 31, 32, 33, 39, 40, 41, 63, 64, 65, 72};
    const std::size_t starts[] = {0, 1, 3};
    for (const std::size_t length : lengths) {
        for (const char filler : {'0', '7', ' '}) {
            std::string text(length, filler);
            for (const std::size_t from : starts) {
                if (from > length)
                    continue;
                for (std::size_t at = from; at <= length; ++at) {
                    for (int byte = 0; byte < 256; ++byte) {
                        if (at < length)
                            text[at] = static_cast<char>(byte);
                        const auto where = [&] {
                            return testing::Message() << "length " << length << ", from " << from << ", byte " << byte
                                                      << " at " << at << " among '" << filler << "'";
                        };
                        ASSERT_EQ(calc::digitRunEnd(text, from), plainRunEnd(text, from, isDigit)) << where();
                        ASSERT_EQ(calc::runOfByteEnd(text, from, '0'),
                                  plainRunEnd(text, from, [](char c) { return c == '0'; }))
                            << where();
                        ASSERT_EQ(calc::runOfByteEnd(text, from, ' '),
                                  plainRunEnd(text, from, [](char c) { return c == ' '; }))
                            << where();
                        if (at < length)
                            text[at] = filler;
                    }
                }
            }
        }
    }
}

}  // namespace
