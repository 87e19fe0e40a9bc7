# Checks that no source folder includes a header of a higher folder.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
#
# The levels follow the folder table of the design, every folder on a level
# of its own: the platform layers (vcl/core, the outside packages, trvdb,
# then vcl/ui and qx7print, so no layer without Qt Widgets reaches one with
# them), controls, framework, context < contractors < documents, the
# back-office folders goods < stock < prices < devices < admin < exchange,
# export, and the programs (editions, tools). A folder includes only lower
# ones; a lower folder reaches a higher one through a hook the higher one
# installs.
#
# Includes that break the rule and are still to be moved behind hooks are
# listed in layers-known.txt ("file -> header" per line; -DKNOWN=<file> names
# another list, -DKNOWN= none); anything else upward fails the check.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR not set")
endif()

set(poziomy
  "platform/vcl/core=0"
  "platform/qx7tools=1"
  "platform/qx7data=2"
  "platform/qx7files=3"
  "platform/trvdb=4"
  "platform/vcl/ui=5"
  "platform/qx7print=6"
  "controls=10"
  "framework=20"
  "context=30" "contractors=31" "documents=32"
  "goods=40" "stock=41" "prices=42" "devices=43" "admin=44" "exchange=45"
  "export=50"
  "editions=60" "tools=61")

set(foldery "")
set(zajete "")
foreach(p IN LISTS poziomy)
  string(REPLACE "=" ";" para "${p}")
  list(GET para 0 f)
  list(GET para 1 n)
  # Two folders on one level could include each other.
  if(n IN_LIST zajete)
    message(FATAL_ERROR "Level ${n} is given to more than one folder (${f})")
  endif()
  list(APPEND zajete ${n})
  set(poziom_${f} ${n})
  list(APPEND foldery ${f})
endforeach()

# The folder of a path relative to the tree (longest prefix), or "".
function(folder_sciezki sciezka wynik)
  set(najlepszy "")
  foreach(f IN LISTS foldery)
    string(LENGTH "${f}" dl)
    string(LENGTH "${najlepszy}" dln)
    if(sciezka MATCHES "^${f}/" AND dl GREATER dln)
      set(najlepszy ${f})
    endif()
  endforeach()
  set(${wynik} "${najlepszy}" PARENT_SCOPE)
endfunction()

if(NOT DEFINED KNOWN)
  set(KNOWN "${CMAKE_CURRENT_LIST_DIR}/layers-known.txt")
endif()
set(znane "")
if(KNOWN)
  file(STRINGS "${KNOWN}" linie)
  foreach(l IN LISTS linie)
    string(STRIP "${l}" l)
    if(l AND NOT l MATCHES "^#")
      string(REGEX REPLACE "[ \t]*->[ \t]*" " -> " l "${l}")
      list(APPEND znane "${l}")
    endif()
  endforeach()
endif()

set(wzorce "")
foreach(f IN LISTS foldery)
  list(APPEND wzorce "${SOURCE_DIR}/${f}/*.h" "${SOURCE_DIR}/${f}/*.cpp")
endforeach()
file(GLOB_RECURSE pliki RELATIVE "${SOURCE_DIR}" ${wzorce})
list(REMOVE_DUPLICATES pliki)
list(SORT pliki)

set(bledy "")
set(uzyte "")
foreach(plik IN LISTS pliki)
  folder_sciezki("${plik}" zrodlo)
  if(NOT zrodlo)
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${plik}" includy REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(inc IN LISTS includy)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" naglowek "${inc}")
    set(cel "")
    foreach(kandydat "${naglowek}" "platform/${naglowek}")
      if(NOT cel AND EXISTS "${SOURCE_DIR}/${kandydat}")
        folder_sciezki("${kandydat}" cel)
      endif()
    endforeach()
    if(NOT cel OR cel STREQUAL zrodlo)
      continue()
    endif()
    if(poziom_${cel} GREATER poziom_${zrodlo})
      set(wpis "${plik} -> ${naglowek}")
      if(wpis IN_LIST znane)
        list(APPEND uzyte "${wpis}")
      else()
        list(APPEND bledy "${wpis}   (${zrodlo} includes the higher ${cel})")
      endif()
    endif()
  endforeach()
endforeach()

foreach(wpis IN LISTS znane)
  if(NOT wpis IN_LIST uzyte)
    message(STATUS "No longer needed in layers-known.txt: ${wpis}")
  endif()
endforeach()
if(bledy)
  list(JOIN bledy "\n  " tekst)
  message(FATAL_ERROR "A lower folder includes a higher one (use a hook the higher folder installs):\n  ${tekst}")
endif()
list(LENGTH pliki ile)
message(STATUS "Layers: ${ile} files checked")
