# Writes the bytes of INPUT into OUTPUT, a C++ header that holds them as `inline constexpr
# std::string_view NAME`: a resource built into the program, so that nothing is read from disk at run
# time. Run as: cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P EmbedText.cmake
#
# The bytes become a char array of character literals rather than one string literal: a literal longer
# than 65536 characters draws -Woverlength-strings under -Wpedantic, and an array has no such limit.
foreach(var IN ITEMS INPUT OUTPUT NAME)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EmbedText.cmake needs -D${var}=...")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
  message(FATAL_ERROR "${INPUT} is empty")
endif()
# Sixteen bytes a line, each as '\xNN'.
# (CMake's regular expressions have no {n}: thirty-two dots are sixteen bytes of hexadecimal digits.)
string(REGEX REPLACE "(................................)" "\\1\n    " bytes "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")

get_filename_component(source_name "${INPUT}" NAME)
set(text "// Made at build time from ${source_name} by cmake/EmbedText.cmake: edit that file, not this one.
#pragma once

#include <string_view>

inline constexpr char ${NAME}Bytes[] = {
    ${bytes}
};
inline constexpr std::string_view ${NAME}(${NAME}Bytes, sizeof ${NAME}Bytes);
")
# Written only when it changes, so that an unchanged resource does not rebuild what includes it.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${text}" @ONLY)
