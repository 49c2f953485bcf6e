# One library per subsystem folder. A folder's root is engine code (standard
# C++ only); its ui/ subfolder is interface code on Qt. Engine targets never
# get Qt on their include path, so an include of a Qt header from engine code
# fails to compile.

function(bw_collect_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       "${dir}/*.cpp" "${dir}/*.h")
  list(FILTER found EXCLUDE REGEX "/ui/")
  # A subfolder with a CMakeLists.txt of its own builds a library of its own.
  file(GLOB_RECURSE own CONFIGURE_DEPENDS "${dir}/*/CMakeLists.txt")
  foreach(list IN LISTS own)
    get_filename_component(sub "${list}" DIRECTORY)
    set(kept)
    foreach(source IN LISTS found)
      string(FIND "${source}" "${sub}/" at)
      if(NOT at EQUAL 0)
        list(APPEND kept "${source}")
      endif()
    endforeach()
    set(found ${kept})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# bw_engine_library(<name> [DEPENDS targets...])
# Builds bw_<name> from the engine sources of the current folder.
function(bw_engine_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  bw_collect_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
  add_library(bw_${name} STATIC ${sources})
  target_include_directories(bw_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(bw_${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(bw_${name} PROPERTIES BW_ENGINE ON)
  foreach(dep IN LISTS ARG_DEPENDS)
    if(dep MATCHES "^Qt" OR dep MATCHES "_ui$" OR dep STREQUAL "bw_platform_qt")
      message(FATAL_ERROR "engine library bw_${name} may not depend on ${dep}")
    endif()
  endforeach()
endfunction()

# bw_ui_library(<name> [DEPENDS targets...])
# Builds bw_<name>_ui from the current folder (a ui/ folder); links Qt.
function(bw_ui_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(bw_${name}_ui STATIC ${sources})
  set_target_properties(bw_${name}_ui PROPERTIES AUTOMOC ON)
  target_include_directories(bw_${name}_ui PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(bw_${name}_ui PUBLIC ${ARG_DEPENDS} Qt6::Widgets)
  # Engine headers may use words such as "slots" that Qt's keyword macros would eat.
  target_compile_definitions(bw_${name}_ui PUBLIC QT_NO_KEYWORDS)
endfunction()

# Adds every subsystem folder that has a CMakeLists.txt of its own.
macro(bw_add_subsystems)
  foreach(sub ${ARGN})
    if(EXISTS "${PROJECT_SOURCE_DIR}/${sub}/CMakeLists.txt")
      add_subdirectory(${sub})
      if(BW_BUILD_UI AND EXISTS "${PROJECT_SOURCE_DIR}/${sub}/ui/CMakeLists.txt")
        add_subdirectory(${sub}/ui ${sub}_ui)
      endif()
    endif()
  endforeach()
endmacro()

# bw_test_suite(<folder> LIBS targets... [QT])
# One test executable per library: tests/<folder>/*.cpp against its library.
function(bw_test_suite folder)
  cmake_parse_arguments(ARG "QT" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "${folder}")
  set(exe "bw_${exe}_tests")
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} bw_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${exe} PRIVATE
      BW_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data")
  if(ARG_QT)
    target_link_libraries(${exe} PRIVATE Qt6::Test)
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
