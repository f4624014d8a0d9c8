# Holds the paths that SOURCE's files name to what the layout promises.
# - No include climbs with "..": a layer reaches another only through the layer roots its target
#   links, but a quoted include is first looked up beside the including file, so "../calc/x.h" in
#   src/controls would reach a higher layer unseen; "controls/../calc/x.h" would go round the
#   roots by the link in the build tree. Any ".." step in an include's path is refused.
# - Every src/, tests/, tools/ or bench/ path that docs/architecture.md names exists (a "*" in it
#   must match at least one file), so the page cannot drift from the code it walks through.
cmake_minimum_required(VERSION 3.25)
set(broken "")

set(kRoots src tests tools bench)
set(patterns "")
foreach(root IN LISTS kRoots)
  foreach(ext IN ITEMS c cc cpp cxx h hh hpp in)
    list(APPEND patterns "${SOURCE}/${root}/*.${ext}")
  endforeach()
endforeach()
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${SOURCE}" ${patterns})
set(climbing "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*[/\\\\])?\\.\\.[/\\\\]")
foreach(file IN LISTS sources)
  file(STRINGS "${SOURCE}/${file}" hits REGEX "${climbing}")
  foreach(hit IN LISTS hits)
    string(STRIP "${hit}" hit)
    string(APPEND broken "${file}: ${hit}: an include climbs with \"..\"\n")
  endforeach()
endforeach()

set(page "${SOURCE}/docs/architecture.md")
file(READ "${page}" text)
string(REGEX MATCHALL "(src|tests|tools|bench)/[A-Za-z0-9_./*-]*" named "${text}")
list(REMOVE_DUPLICATES named)
foreach(path IN LISTS named)
  string(REGEX REPLACE "[./]+$" "" path "${path}")  # the sentence's full stop, a folder's slash
  if(path MATCHES "[*]")
    file(GLOB found "${SOURCE}/${path}")
  elseif(EXISTS "${SOURCE}/${path}")
    set(found yes)
  else()
    set(found "")
  endif()
  if(NOT found)
    string(APPEND broken "docs/architecture.md names ${path}, which does not exist\n")
  endif()
endforeach()

if(broken)
  message(FATAL_ERROR "paths that break the layout:\n${broken}")
endif()
list(LENGTH sources count)
list(LENGTH named pathCount)
message(STATUS "${count} source files include without \"..\"; the ${pathCount} paths docs/architecture.md names exist")
