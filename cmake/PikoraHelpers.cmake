# Shared helpers: one library per source folder, one test executable per
# tests/<folder>/test_*.cpp, every test headless on the offscreen platform.

# pikora_library(NAME <target> LIBS <deps...>)
# Builds every .cpp/.h/.qrc found in the folder (recursively) into a static
# library; headers are included as "folder/name.h" from src/.
function(pikora_library)
  cmake_parse_arguments(PL "" "NAME" "LIBS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${PL_NAME} STATIC ${_src})
  target_include_directories(${PL_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${PL_NAME} PUBLIC ${PL_LIBS})
endfunction()

set(PIKORA_XDG_RUNTIME ${CMAKE_BINARY_DIR}/xdg-runtime)
file(MAKE_DIRECTORY ${PIKORA_XDG_RUNTIME})
file(CHMOD ${PIKORA_XDG_RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# pikora_tests(LIBS <deps...>): every test_*.cpp in the current folder
# becomes one executable and one ctest entry.
function(pikora_tests)
  cmake_parse_arguments(PT "" "" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(_t ${_tests})
    get_filename_component(_stem ${_t} NAME_WE)
    set(_name ${_folder}_${_stem})
    add_executable(${_name} ${_t})
    target_link_libraries(${_name} PRIVATE ${PT_LIBS} Qt6::Test)
    target_include_directories(${_name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${_name} PRIVATE
      PIKORA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
      PIKORA_SHARED_TESTDATA="${PROJECT_SOURCE_DIR}/../shared/testdata")
    add_test(NAME ${_name} COMMAND ${_name})
    set_tests_properties(${_name} PROPERTIES TIMEOUT 120
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${PIKORA_XDG_RUNTIME};SDL_AUDIODRIVER=dummy;QT_LOGGING_RULES=qt.qpa.*=false")
  endforeach()
endfunction()
