# Helpers shared by every folder of the build.

# om_sources(<var> <dir>): the .cpp files of a folder (not of its tests).
function(om_sources var dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${_src} PARENT_SCOPE)
endfunction()

# om_platform_library(<target> <dir>): a shared library of the platform layer,
# loaded once per process and shared by the host and every plug-in.
function(om_platform_library target dir)
  om_sources(_src ${dir})
  add_library(${target} SHARED ${_src})
  target_include_directories(${target} PUBLIC ${dir})
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET default
    VISIBILITY_INLINES_HIDDEN OFF
    LIBRARY_OUTPUT_DIRECTORY ${OM_PLATFORM_LIB_DIR})
endfunction()

# om_plugin(<target> <folder> [GENERIC_EXPORTS | GENERIC_EXPORTS_GEN2 | GENERIC_EXPORTS_GEN1]
# [DOCUMENT_EXPORTS] [SOURCES ...] [LIBS ...]): one plug-in module, named as the system names it
# (Rost16a.so), built from SOURCES
# or else from the .cpp files of the current folder. It links its own copy of
# the static libraries, and only its protocol exports are visible: hidden
# visibility, default visibility on each export (OM_EXPORT_API), and a
# version script that keeps every other symbol local. GENERIC_EXPORTS links in
# the generic exports of the third protocol generation and the framework,
# GENERIC_EXPORTS_GEN2 those of the second, GENERIC_EXPORTS_GEN1 those of the
# first; DOCUMENT_EXPORTS the exports of a document module (Execute,
# PerformDelete, FindNumMax), which then defines fw::DocumentJournal().
set(OM_PLUGIN_MAP ${CMAKE_CURRENT_LIST_DIR}/plugin.map)
function(om_plugin target outdir)
  cmake_parse_arguments(P "GENERIC_EXPORTS;GENERIC_EXPORTS_GEN2;GENERIC_EXPORTS_GEN1;DOCUMENT_EXPORTS" "" "SOURCES;LIBS"
                        ${ARGN})
  if(P_SOURCES)
    set(_src ${P_SOURCES})
  else()
    om_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_library(${target} MODULE ${_src})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  if(P_GENERIC_EXPORTS)
    target_link_libraries(${target} PRIVATE framework_generic_exports framework)
  elseif(P_GENERIC_EXPORTS_GEN2)
    target_link_libraries(${target} PRIVATE framework_generic_exports_gen2 framework)
  elseif(P_GENERIC_EXPORTS_GEN1)
    target_link_libraries(${target} PRIVATE framework_generic_exports_gen1 framework)
  endif()
  if(P_DOCUMENT_EXPORTS)
    target_link_libraries(${target} PRIVATE framework_document_exports framework)
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${outdir}
    LINK_DEPENDS ${OM_PLUGIN_MAP})
  target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,--version-script=${OM_PLUGIN_MAP})
endfunction()

# om_tests(<target> [LIBS ...]): the tests/ folder beside the current folder,
# one test program per folder.
function(om_tests target)
  if(NOT OM_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${target} ${_src})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${target} PRIVATE
    OM_TESTDATA_DIR="${OM_TESTDATA_DIR}" OM_BASE_DIR="${OM_BASE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
