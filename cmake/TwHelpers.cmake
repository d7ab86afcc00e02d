# Helpers that keep each module's CMakeLists.txt short.
#
# tw_core_module(NAME SOURCES ... [DEPS ...])     engine library tw_<NAME>, QtCore/QtGui only
# tw_ui_module(NAME SOURCES ... [DEPS ...])       window library tw_<NAME>, may use widgets
# tw_add_gtest(NAME SOURCES ... [LIBS ...] [GUI]) GoogleTest executable registered with CTest
# tw_add_benchmark(NAME SOURCES ... [LIBS ...])   Google Benchmark executable (not run by CTest)
# tw_add_fuzzer(NAME SOURCES ... [LIBS ...])      libFuzzer target with TW_FUZZ, else a corpus replayer run by CTest

set_property(GLOBAL PROPERTY TW_CORE_MODULES "")
set_property(GLOBAL PROPERTY TW_UI_MODULES "")

function(tw_core_module name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(tw_${name} STATIC ${A_SOURCES})
  target_include_directories(tw_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(tw_${name} PUBLIC Qt6::Core Qt6::Gui ${A_DEPS})
  set_property(GLOBAL APPEND PROPERTY TW_CORE_MODULES tw_${name})
endfunction()

function(tw_ui_module name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(tw_${name} STATIC ${A_SOURCES})
  target_include_directories(tw_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(tw_${name} PUBLIC twcore Qt6::Widgets Qt6::PrintSupport Qt6::Charts Qt6::Svg ${A_DEPS})
  set_property(GLOBAL APPEND PROPERTY TW_UI_MODULES tw_${name})
endfunction()

# twcore: every engine module; never Qt Widgets. The modules are linked once, in the order
# their declared DEPS give (a module before what it uses): a module that uses another without
# declaring it, or a lower module that reaches up, fails to link.
function(tw_finish_core)
  get_property(mods GLOBAL PROPERTY TW_CORE_MODULES)
  add_library(twcore STATIC ${CMAKE_SOURCE_DIR}/src/TwCoreAnchor.cpp)
  target_include_directories(twcore PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(twcore PUBLIC Qt6::Core Qt6::Gui ${mods}
    PkgConfig::LIBZIP PkgConfig::SQLITE3 PkgConfig::LIBPNG ZLIB::ZLIB)
endfunction()

function(tw_finish_ui)
  get_property(mods GLOBAL PROPERTY TW_UI_MODULES)
  add_library(twui STATIC ${CMAKE_SOURCE_DIR}/src/TwUiVersion.cpp)
  target_link_libraries(twui PUBLIC twcore Qt6::Widgets Qt6::PrintSupport Qt6::Charts Qt6::Svg ${mods})
endfunction()

function(tw_add_gtest name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_GUI)
    target_link_libraries(${name} PRIVATE tw_test_main_gui ${A_LIBS})
  else()
    target_link_libraries(${name} PRIVATE tw_test_main_core ${A_LIBS})
  endif()
  target_compile_definitions(${name} PRIVATE TW_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TW_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

function(tw_add_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${A_LIBS})
  target_compile_definitions(${name} PRIVATE TW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

function(tw_add_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(TW_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    # Without libFuzzer the target replays its seed corpus, so every build checks it still runs.
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    if(TW_BUILD_TESTS)
      add_test(NAME fuzz_replay_${name}
        COMMAND ${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    endif()
  endif()
endfunction()
