# cmake -DOUTPUT=<file.cpp> -DHEADER=<header> -DRESOURCES=<NAME=path|...> -P XEVEmbedResources.cmake
# Turns files into the definition of `const TXEVResource XEVResources[]` and its length
# `XEVResourceCount`, which <header> declares: each entry is a resource name and the file's bytes,
# as a module carries its bitmap and form resources.
set(arrays "")
set(entries "")
set(count 0)
string(REPLACE "|" ";" pairs "${RESOURCES}")
foreach(pair IN LISTS pairs)
  if(NOT pair MATCHES "^([A-Za-z0-9_]+)=(.+)$")
    message(FATAL_ERROR "not a NAME=path pair: ${pair}")
  endif()
  set(name ${CMAKE_MATCH_1})
  file(READ ${CMAKE_MATCH_2} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(APPEND arrays "const unsigned char k${name}[] = {\n    ${bytes}};\n")
  string(APPEND entries "    {\"${name}\", k${name}, ${size}},\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp
  "// Generated from the files of resources/; edit those instead.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace {\n${arrays}}  // namespace\n\n"
  "const TXEVResource XEVResources[] = {\n${entries}};\n"
  "const std::size_t XEVResourceCount = ${count};\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
