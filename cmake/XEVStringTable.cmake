# cmake -DINPUT=<file.str> -DOUTPUT=<file.cpp> -DSYMBOL=<name> -DHEADER=<header> -P XEVStringTable.cmake
# cmake -DINPUT=<file.str> -DOUTPUT=<file.rc> -DFORMAT=rc -P XEVStringTable.cmake
# Turns a string table of `id "text"` lines (# starts a comment line) into one of:
# - (the default) the definition of `const win::xev::STRINGRESOURCE <SYMBOL>[]` and its length
#   `<SYMBOL>Count`, which <header> declares; the text is kept as written, as the body of a C
#   string literal;
# - FORMAT=rc: a resource script with one STRINGTABLE, for windres, so that the module carries
#   the texts as Windows modules do; a quote written \" in the table is "" there.
# Read as a whole and split by hand, so that a ';' in a text is not taken as a list separator.
if(NOT DEFINED FORMAT)
  set(FORMAT cpp)
endif()
if(NOT FORMAT MATCHES "^(cpp|rc)$")
  message(FATAL_ERROR "XEVStringTable.cmake: FORMAT must be cpp or rc, not '${FORMAT}'")
endif()
file(READ ${INPUT} content)
string(REPLACE ";" "\\;" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(entries "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*(#.*)?$")
    continue()
  endif()
  if(NOT line MATCHES "^[ \t]*([0-9]+)[ \t]+\"(.*)\"[ \t]*$")
    message(FATAL_ERROR "${INPUT}: not an `id \"text\"` line: ${line}")
  endif()
  set(id "${CMAKE_MATCH_1}")
  set(text "${CMAKE_MATCH_2}")
  if(FORMAT STREQUAL "rc")
    string(REPLACE "\\\"" "\"\"" text "${text}")
    string(APPEND entries "  ${id}, \"${text}\"\n")
  else()
    string(APPEND entries "    {${id}u, \"${text}\"},\n")
  endif()
  math(EXPR count "${count} + 1")
endforeach()
if(FORMAT STREQUAL "rc")
  file(WRITE ${OUTPUT}.tmp "// Generated from ${INPUT}; edit that file instead.\nSTRINGTABLE\nBEGIN\n${entries}END\n")
else()
  file(WRITE ${OUTPUT}.tmp
    "// Generated from ${INPUT}; edit that file instead.\n"
    "#include \"${HEADER}\"\n\n"
    "const win::xev::STRINGRESOURCE ${SYMBOL}[] = {\n${entries}};\n"
    "const win::UINT ${SYMBOL}Count = ${count};\n")
endif()
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
