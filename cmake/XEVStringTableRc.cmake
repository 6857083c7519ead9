# cmake -DINPUT=<file.str> -DOUTPUT=<file.rc> -P XEVStringTableRc.cmake
# Turns the string table of `id "text"` lines (see XEVStringTable.cmake) into a resource script
# with one STRINGTABLE, for windres: the module then carries the texts as Windows modules do.
# A quote written \" in the table is "" in a resource script.
file(READ ${INPUT} content)
string(REPLACE ";" "\\;" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(entries "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*(#.*)?$")
    continue()
  endif()
  if(NOT line MATCHES "^[ \t]*([0-9]+)[ \t]+\"(.*)\"[ \t]*$")
    message(FATAL_ERROR "${INPUT}: not an `id \"text\"` line: ${line}")
  endif()
  set(text "${CMAKE_MATCH_2}")
  string(REPLACE "\\\"" "\"\"" text "${text}")
  string(APPEND entries "  ${CMAKE_MATCH_1}, \"${text}\"\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from ${INPUT}; edit that file instead.\nSTRINGTABLE\nBEGIN\n${entries}END\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
