# cmake -DINPUT=<file.str> -DOUTPUT=<file.cpp> -DSYMBOL=<name> -DHEADER=<header> -P XEVStringTable.cmake
# Turns a string table of `id "text"` lines (# starts a comment line) into the definition of
# `const win::xev::STRINGRESOURCE <SYMBOL>[]` and its length `<SYMBOL>Count`, which <header>
# declares. The text is kept as written, as the body of a C string literal.
# Read as a whole and split by hand, so that a ';' in a text is not taken as a list separator.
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
  string(APPEND entries "    {${CMAKE_MATCH_1}u, \"${CMAKE_MATCH_2}\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp
  "// Generated from ${INPUT}; edit that file instead.\n"
  "#include \"${HEADER}\"\n\n"
  "const win::xev::STRINGRESOURCE ${SYMBOL}[] = {\n${entries}};\n"
  "const win::UINT ${SYMBOL}Count = ${count};\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
