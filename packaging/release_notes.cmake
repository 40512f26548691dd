# The release the build makes, from CHANGELOG.md's first entry, written
#   ## VERSION (YYYY-MM-DD)
# and followed by its items, "- " each, continued by lines indented two
# blanks. Sets release_date (YYYY-MM-DD), release_date_rfc2822 (Debian's
# changelog date) and release_items (the items as a Debian changelog's
# entry lines), and fails when the entry is not the project's version.
file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
if(NOT changelog_text MATCHES "\n## ([^ \n]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)\n+(.*)")
    message(FATAL_ERROR "CHANGELOG.md has no entry \"## VERSION (YYYY-MM-DD)\"")
endif()
set(release_version ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_2})
set(month ${CMAKE_MATCH_3})
set(day ${CMAKE_MATCH_4})
set(rest "${CMAKE_MATCH_5}")
if(NOT release_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's first entry is ${release_version}, the project is ${PROJECT_VERSION}")
endif()
set(release_date ${year}-${month}-${day})

# The entry's items, up to the next entry.
string(FIND "${rest}" "\n## " next)
if(next GREATER -1)
    string(SUBSTRING "${rest}" 0 ${next} rest)
endif()
string(STRIP "${rest}" rest)
string(REGEX REPLACE "(^|\n)- " "\\1  * " rest "${rest}")
string(REGEX REPLACE "\n  ([^ *])" "\n    \\1" release_items "${rest}")

# Days since 1970-01-01 of the date (the proleptic Gregorian calendar), so
# that CMake's own time formatting gives the date's weekday.
math(EXPR y "${year}")
math(EXPR m "1${month} - 100")
math(EXPR d "1${day} - 100")
if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR shifted_month "${m} + 9")
else()
    math(EXPR shifted_month "${m} - 3")
endif()
math(EXPR era "${y} / 400")
math(EXPR year_of_era "${y} - ${era} * 400")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${d} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR release_epoch "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
set(build_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${release_epoch})
string(TIMESTAMP release_date_rfc2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(build_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
else()
    set(ENV{SOURCE_DATE_EPOCH} "${build_epoch}")
endif()
