include(GoogleTest)

# trv_library(name SOURCES ... LIBS ...): one library per source folder.
function(trv_library name)
  cmake_parse_arguments(A "SHARED" "" "SOURCES;LIBS" ${ARGN})
  if(A_SHARED)
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  # framework, context, exchange and devices call each other: repeat the
  # static libraries of such a cycle often enough for the linker.
  set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
endfunction()

# trv_test(name SOURCES ... LIBS ...): one GoogleTest executable per tested folder.
# Tests run on Qt's offscreen platform; tests/support points every user and
# machine setting into a temporary folder and knows the source tree from the
# build. One ENVIRONMENT value only: the discovery splits a list at ";", which
# would pair the properties after it wrongly.
# FIXTURES: ctest fixtures every test of the program needs (trv_pg: the
# run's PostgreSQL cluster).
function(trv_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;FIXTURES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE trv_test_support ${A_LIBS} GTest::gtest GTest::gmock)
  set(fixtures "")
  if(A_FIXTURES)
    set(fixtures FIXTURES_REQUIRED ${A_FIXTURES})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 300 ${fixtures})
  # A program whose tests build databases runs a second time with them on
  # the run's PostgreSQL cluster ("pg." before the test's name; the program
  # itself puts Qt offscreen).
  if("trv_test_db" IN_LIST A_LIBS)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      TEST_PREFIX "pg."
      PROPERTIES ENVIRONMENT "TRV_TEST_SILNIK=postgresql"
                 TIMEOUT 300 FIXTURES_REQUIRED trv_pg)
  endif()
endfunction()

function(_trv_collect_links target out)
  set(result "")
  if(TARGET ${target})
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(libs)
      foreach(l IN LISTS libs)
        list(APPEND result ${l})
        if(TARGET ${l} AND NOT l MATCHES "^Qt6::")
          _trv_collect_links(${l} sub)
          list(APPEND result ${sub})
        endif()
      endforeach()
    endif()
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(trv_forbid_widgets)
  foreach(t IN LISTS ARGN)
    if(TARGET ${t})
      _trv_collect_links(${t} links)
      foreach(l IN LISTS links)
        if(l MATCHES "Qt6::(Widgets|PrintSupport|Gui)")
          message(FATAL_ERROR "${t} must not link ${l}: it is a non-visual layer")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

# trv_szablony(target): the print templates every program reads from its own
# folder: Raporty/ (the list printouts and the settlements), Dokumenty/ (the
# price-schedule printout) and Dunmo.q7p (the transfer lists), copied next
# to the target's executable before it is linked. The copy runs only when a
# template changed (or the program's folder lacks its stamp). It may be
# called from any folder.
function(trv_szablony target)
  file(GLOB raporty CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/framework/Raporty/*)
  file(GLOB dokumenty CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/prices/Dokumenty/*)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_szablony.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/Raporty
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/framework/Raporty
            $<TARGET_FILE_DIR:${target}>/Raporty
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/Dokumenty
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/prices/Dokumenty
            $<TARGET_FILE_DIR:${target}>/Dokumenty
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/export/Dunmo.q7p
            $<TARGET_FILE_DIR:${target}>/Dunmo.q7p
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${raporty} ${dokumenty} ${CMAKE_SOURCE_DIR}/export/Dunmo.q7p
    COMMENT "Print templates beside ${target}"
    VERBATIM)
  add_custom_target(${target}_szablony DEPENDS ${stamp})
  add_dependencies(${target} ${target}_szablony)
endfunction()
