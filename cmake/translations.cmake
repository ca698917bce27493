# The window's translations: each translations/hueloom_LANG.ts is compiled
# by lrelease into a .qm at build time and put into the program's resources
# as :/translations/hueloom_LANG.qm, beside Qt's own qtbase_LANG.qm for its
# dialogs. Only the build machine's tools run: a cross build takes lrelease
# and Qt's translations from QT_HOST_PATH, so the target's Qt needs no
# Linguist tools.

set(HUELOOM_LANGUAGES de fr es pt_BR pl ru)

if(CMAKE_CROSSCOMPILING AND QT_HOST_PATH)
  set(HUELOOM_QT_HOST_PREFIX ${QT_HOST_PATH})
else()
  set(HUELOOM_QT_HOST_PREFIX ${QT6_INSTALL_PREFIX})
endif()
# Debian keeps Qt's tools in lib/qt6/bin, other builds of Qt in bin.
set(HUELOOM_QT_HOST_TOOL_FOLDERS ${HUELOOM_QT_HOST_PREFIX}/lib/qt6/bin ${HUELOOM_QT_HOST_PREFIX}/bin)
find_program(HUELOOM_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${HUELOOM_QT_HOST_TOOL_FOLDERS}
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# lupdate is needed only to bring the .ts files up to date and to test them.
find_program(HUELOOM_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${HUELOOM_QT_HOST_TOOL_FOLDERS} NO_CMAKE_FIND_ROOT_PATH)
find_path(HUELOOM_QT_TRANSLATIONS qtbase_de.qm
  HINTS ${HUELOOM_QT_HOST_PREFIX}/share/qt6/translations ${HUELOOM_QT_HOST_PREFIX}/translations
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(HUELOOM_TRANSLATION_SOURCES)
foreach(language IN LISTS HUELOOM_LANGUAGES)
  list(APPEND HUELOOM_TRANSLATION_SOURCES ${PROJECT_SOURCE_DIR}/translations/hueloom_${language}.ts)
endforeach()

# hueloom_add_translations(TARGET): compiles the translations into TARGET's
# resources.
function(hueloom_add_translations target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/translations)
  # lrelease writes into a folder that must be there.
  file(MAKE_DIRECTORY ${folder})
  set(compiled)
  foreach(language IN LISTS HUELOOM_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/hueloom_${language}.ts)
    set(qm ${folder}/hueloom_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${HUELOOM_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling the ${language} translation"
      VERBATIM)
    set(qt ${folder}/qtbase_${language}.qm)
    add_custom_command(OUTPUT ${qt}
      COMMAND ${CMAKE_COMMAND} -E copy ${HUELOOM_QT_TRANSLATIONS}/qtbase_${language}.qm ${qt}
      DEPENDS ${HUELOOM_QT_TRANSLATIONS}/qtbase_${language}.qm
      VERBATIM)
    list(APPEND compiled ${qm} ${qt})
  endforeach()
  qt_add_resources(${target} hueloom_translations PREFIX /translations BASE ${folder} FILES ${compiled})
endfunction()

# Brings every .ts file up to date with the texts of the window's sources:
#   cmake --build build --target hueloom_update_translations
# New texts come in unfinished and texts no longer in the sources are dropped;
# the test TranslationFiles.* fails while a text is unfinished or vanished.
if(HUELOOM_LUPDATE)
  add_custom_target(hueloom_update_translations
    COMMAND ${HUELOOM_LUPDATE} -silent -no-obsolete -locations none -no-ui-lines -I ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/ui
            -ts ${HUELOOM_TRANSLATION_SOURCES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
endif()
