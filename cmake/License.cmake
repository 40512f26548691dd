# The copyright notice and the license's terms, read from LICENSE, the one
# place they are written, for the packages and the Windows version resources:
#   VYCHISLON_COPYRIGHT          the notice, "Copyright (c) YEAR HOLDER"
#   VYCHISLON_COPYRIGHT_HOLDERS  what follows "Copyright (c) ", "YEAR HOLDER"
#   VYCHISLON_COPYRIGHT_HOLDER   the holder alone, without the year
#   VYCHISLON_LICENSE_TERMS      the text after the notice
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "\n(Copyright \\(c\\) ([0-9][-, 0-9]* ([^\n]+)))\n+(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDER\" before its terms")
endif()
set(VYCHISLON_COPYRIGHT "${CMAKE_MATCH_1}")
set(VYCHISLON_COPYRIGHT_HOLDERS "${CMAKE_MATCH_2}")
set(VYCHISLON_COPYRIGHT_HOLDER "${CMAKE_MATCH_3}")
set(VYCHISLON_LICENSE_TERMS "${CMAKE_MATCH_4}")
