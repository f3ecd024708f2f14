# The game's translations. The .ts files in translations/ are the sources;
# lrelease turns them into .qm files in the build tree, which are compiled
# into pikora_app as resources under :/i18n, so the game finds them wherever
# it runs from (the build tree, an install, a portable copy). Qt's own
# translations (qtbase_*.qm) come from the system at run time.
#
# Targets:
#   pikora_app_lupdate   lupdate over every source under src/ (plain lupdate)
#   pikora_translations  lupdate, then fills each .ts from its phrase book
#                        (scripts/update_translations.sh does the same)
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(PIKORA_LANGUAGES de fr es it pt_BR nl pl ru ja zh_CN)
set(PIKORA_TS_FILES)
foreach(_lang ${PIKORA_LANGUAGES})
  list(APPEND PIKORA_TS_FILES ${PROJECT_SOURCE_DIR}/translations/pikora_${_lang}.ts)
endforeach()

file(GLOB_RECURSE _pikora_tr_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.ui)

# Line numbers and vanished texts are left out of the .ts files: they would
# make every change of the code a change of ten translation files.
qt_add_lupdate(pikora_app
  TS_FILES ${PIKORA_TS_FILES}
  SOURCES ${_pikora_tr_sources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
  OPTIONS -no-obsolete -locations none -silent)

set(PIKORA_QM_DIR ${CMAKE_BINARY_DIR}/translations)
set_source_files_properties(${PIKORA_TS_FILES} PROPERTIES OUTPUT_LOCATION ${PIKORA_QM_DIR})
qt_add_lrelease(pikora_app
  TS_FILES ${PIKORA_TS_FILES}
  QM_FILES_OUTPUT_VARIABLE _pikora_qm_files
  OPTIONS -silent)
qt_add_resources(pikora_app pikora_translations_qm
  PREFIX /i18n
  BASE ${PIKORA_QM_DIR}
  FILES ${_pikora_qm_files})

add_custom_target(pikora_translations
  COMMAND ${CMAKE_COMMAND} -E env LUPDATE=$<TARGET_FILE:Qt6::lupdate>
    bash ${PROJECT_SOURCE_DIR}/scripts/update_translations.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Updating translations/*.ts from the sources and the phrase books"
  VERBATIM)
