# Helpers shared by every folder of the build.

# om_sources(<var> <dir>): the .cpp files of a folder (not of its tests).
function(om_sources var dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${_src} PARENT_SCOPE)
endfunction()

# om_include_root(<target> <scope> <dir> <name>): the users of target include
# the headers of dir as "<name>/X.h", and through this root nothing else: a
# folder of its own holds one link, <name>, to dir. A header of another folder
# is found only through a target that is linked, so an include against the
# layers does not build.
function(om_include_root target scope dir name)
  set(_root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${_root})
  if(NOT IS_SYMLINK ${_root}/${name})
    file(CREATE_LINK ${dir} ${_root}/${name} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${_root})
endfunction()

# om_library(<target> <dir> [DEPS ...] [EXCLUDE ...]): a static library of
# one concern, made of the .cpp files of dir, whose headers its users include
# as "<folder name>/X.h". DEPS are the libraries its headers and sources use;
# EXCLUDE the files of dir that a library of its part builds (om_library_part).
function(om_library target dir)
  cmake_parse_arguments(L "" "" "DEPS;EXCLUDE" ${ARGN})
  om_sources(_src ${dir})
  list(TRANSFORM L_EXCLUDE PREPEND ${dir}/)
  if(L_EXCLUDE)
    list(REMOVE_ITEM _src ${L_EXCLUDE})
  endif()
  get_filename_component(_name ${dir} NAME)
  if(_src)
    add_library(${target} STATIC ${_src})
    om_include_root(${target} PUBLIC ${dir} ${_name})
    target_link_libraries(${target} PUBLIC ${L_DEPS})
  else()
    add_library(${target} INTERFACE)
    om_include_root(${target} INTERFACE ${dir} ${_name})
    target_link_libraries(${target} INTERFACE ${L_DEPS})
  endif()
endfunction()

# om_library_part(<target> <dir> SOURCES ... HEADERS ... [DEPS ...]): a
# static library of the part of a folder that needs less than the rest (a
# base's schema without the windows that show it), made of SOURCES of dir.
# Its users include the HEADERS as "<folder name>/X.h" and, through it, no
# other header of the folder.
function(om_library_part target dir)
  cmake_parse_arguments(L "" "" "SOURCES;HEADERS;DEPS" ${ARGN})
  list(TRANSFORM L_SOURCES PREPEND ${dir}/)
  add_library(${target} STATIC ${L_SOURCES})
  get_filename_component(_name ${dir} NAME)
  set(_root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${_root}/${_name})
  foreach(_header ${L_HEADERS})
    if(NOT IS_SYMLINK ${_root}/${_name}/${_header})
      file(CREATE_LINK ${dir}/${_header} ${_root}/${_name}/${_header} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${_root})
  target_link_libraries(${target} PUBLIC ${L_DEPS})
endfunction()

# om_platform_library(<target> <dir> [DEPS ...]): a shared library of the
# platform layer, loaded once per process and shared by the host and every
# plug-in; its headers are included as "<folder name>/X.h".
function(om_platform_library target dir)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  om_sources(_src ${dir})
  get_filename_component(_name ${dir} NAME)
  add_library(${target} SHARED ${_src})
  om_include_root(${target} PUBLIC ${dir} ${_name})
  target_link_libraries(${target} PRIVATE ${L_DEPS})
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

# om_document_module(<Name> DOCUMENT <namespace>::<Unit> [HEADER <file>]
# [SOURCES ...] [OUTPUT <dir>] [NO_TESTS]): a document module in one line, in
# the layout of every module folder (the module's .cpp files beside this call,
# its tests in tests/). DOCUMENT names the module's description, a function of
# the module's own namespace declared in <Unit>.h (or HEADER) of its folder:
#   <Name>_core   a static library of SOURCES, or of the folder's .cpp files:
#                 the module's description and its own code; anything may
#                 link it, also beside other modules' cores;
#   <Name>_entry  fw::ThisDocument() of the plug-in, made of DOCUMENT
#                 (framework/document/module/ThisDocument.cpp.in);
#   <Name>        the plug-in <Name>.so in OUTPUT (the base tree's Tamo/Dll by
#                 default): the core, the entry, the generic and document
#                 exports and the glue that makes the instance hooks and the
#                 journal of fw::ThisDocument();
#   <Name>_tests  the tests/ folder, linked with the core, the entry and the
#                 glue, told the plug-in's path (OM_MODULE_FILE) and the folder
#                 whose Tamo/ holds the fixture card index (OM_FIXTURE_DIR),
#                 for DocumentCheck and the conformance battery
#                 (framework/tests/support).
set(OM_DOCUMENT_GLUE ${CMAKE_SOURCE_DIR}/framework/document/module)
function(om_document_module name)
  cmake_parse_arguments(D "NO_TESTS" "OUTPUT;DOCUMENT;HEADER" "SOURCES" ${ARGN})
  if(NOT D_DOCUMENT MATCHES "::([A-Za-z_0-9]+)$")
    message(FATAL_ERROR "om_document_module(${name}): DOCUMENT <namespace>::<Unit> names its description")
  endif()
  if(NOT D_HEADER)
    set(D_HEADER ${CMAKE_MATCH_1}.h)
  endif()
  if(D_SOURCES)
    set(_src ${D_SOURCES})
  else()
    om_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT D_OUTPUT)
    set(D_OUTPUT ${OM_DLL_DIR})
  endif()
  add_library(${name}_core STATIC ${_src})
  target_link_libraries(${name}_core PUBLIC framework)
  # Its headers, for its tests, as "<Name>/X.h".
  list(GET _src 0 _first)
  get_filename_component(_dir ${_first} DIRECTORY)
  om_include_root(${name}_core PUBLIC ${_dir} ${name})
  set(OM_MODULE ${name})
  set(OM_DOCUMENT ${D_DOCUMENT})
  set(OM_DOCUMENT_HEADER ${D_HEADER})
  set(_entry ${CMAKE_CURRENT_BINARY_DIR}/${name}_entry/ThisDocument.cpp)
  configure_file(${OM_DOCUMENT_GLUE}/ThisDocument.cpp.in ${_entry} @ONLY)
  add_library(${name}_entry OBJECT ${_entry})
  target_link_libraries(${name}_entry PRIVATE ${name}_core)
  om_plugin(${name} ${D_OUTPUT} GENERIC_EXPORTS DOCUMENT_EXPORTS
    SOURCES ${OM_DOCUMENT_GLUE}/ThisModule.cpp $<TARGET_OBJECTS:${name}_entry> LIBS ${name}_core)
  if(D_NO_TESTS)
    return()
  endif()
  om_tests(${name}_tests LIBS ${name}_core ${name}_entry)
  if(TARGET ${name}_tests)
    target_sources(${name}_tests PRIVATE ${OM_DOCUMENT_GLUE}/ThisModule.cpp)
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/framework/tests/support)
    target_compile_definitions(${name}_tests PRIVATE OM_MODULE_FILE="${D_OUTPUT}/${name}.so"
      OM_FIXTURE_DIR="${CMAKE_BINARY_DIR}/framework/fixtures/")
    add_dependencies(${name}_tests ${name} FixtureRost16a)
  endif()
endfunction()

set(OM_TEST_BATCH 8 CACHE STRING "Test files compiled together in one unit (0: all of a program)")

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
  # A test program's files compile in batches (OM_TEST_BATCH): most of a
  # test file's compile time goes to the test framework's and the standard
  # library's templates, which a batch instantiates once instead of per file.
  # So the helpers a test file keeps in its anonymous namespace need names of
  # their own within the program, and g++ takes a fixture there for a type of
  # an included file used by a test class (-Wsubobject-linkage).
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${OM_TEST_BATCH})
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${target} PRIVATE
    OM_TESTDATA_DIR="${OM_TESTDATA_DIR}" OM_BASE_DIR="${OM_BASE_DIR}")
  if(OM_SANITIZE)
    # Under the sanitizers a program's start and its leak check at the end
    # cost far more than most tests: each program runs its tests in one
    # process, while the plain build runs every test in a process of its own.
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# om_card_module(<Name>): a personal-card module on the card base, in the
# layout of its folder: the .cpp files beside this call hold its variant
# (personalcard::ThisVariant), its tests sit in tests/.
#   <Name>        the plug-in <Name>.so in the base tree's Tamo/Dll: the
#                 variant, the personal-card core, its entry and its exports,
#                 the generic exports;
#   <Name>_tests  the tests/ folder, linked with the variant, the core and
#                 its entry, told the plug-in's path (OM_MODULE_FILE) and the
#                 folder whose Tamo/ holds the fixture card index
#                 (OM_FIXTURE_DIR).
function(om_card_module name)
  om_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  om_plugin(${name} ${OM_DLL_DIR} GENERIC_EXPORTS SOURCES ${_src} $<TARGET_OBJECTS:personalcard_entry>
    $<TARGET_OBJECTS:personalcard_exports> LIBS personalcard)
  om_tests(${name}_tests LIBS personalcard personalcard_entry)
  if(TARGET ${name}_tests)
    target_sources(${name}_tests PRIVATE ${_src})
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/framework/tests/support
      ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name}_tests PRIVATE OM_MODULE_FILE="${OM_DLL_DIR}/${name}.so"
      OM_FIXTURE_DIR="${CMAKE_BINARY_DIR}/framework/fixtures/")
    add_dependencies(${name}_tests ${name} FixtureRost16a FixtureYepo08a FixtureXano10a)
  endif()
endfunction()
