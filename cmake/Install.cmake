# SPDX-License-Identifier: GPL-3.0-or-later
# Every install rule of the project, in one place (included from the top
# CMakeLists.txt once the targets exist): the game and its words (and the
# categories' lists) in one folder (it reads them beside itself), a relative link to it, hangman-dict, the menu entry, the icons, the
# AppStream entry, the manual pages and the completion.
#
# The first rule records the folders an install is about to make, so that
# cmake/Uninstall.cmake removes those it finds empty and no other.
set(HANGMAN_APP_DIR "lib/hangman" CACHE STRING
    "Folder, under the prefix, of the game and its HangmanWords.txt")
set(HANGMAN_LINK_DIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Folder, under the prefix, of the link that starts the game")
# The game's translations, in the package's share folder; the game finds
# them from its own folder.
set(HangmanTranslationsDir ${CMAKE_INSTALL_DATADIR}/hangman/translations)

set(HangmanData ${PROJECT_SOURCE_DIR}/data)
set(HangmanDestinations ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps ${CMAKE_INSTALL_DATADIR}/metainfo
    ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_MANDIR}/man6
    ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
if(TARGET hangman)
  list(APPEND HangmanDestinations ${HANGMAN_APP_DIR} ${HANGMAN_LINK_DIR})
  if(HANGMAN_CATEGORY_LISTS_DIR)
    list(APPEND HangmanDestinations ${HANGMAN_APP_DIR}/categories)
  endif()
  if(HANGMAN_TRANSLATIONS)
    list(APPEND HangmanDestinations ${HangmanTranslationsDir})
  endif()
endif()
foreach(Pair IN LISTS HANGMAN_LOCAL_MAN_PAGES)
  string(REGEX REPLACE "=.*" "" Language ${Pair})
  list(APPEND HangmanDestinations ${CMAKE_INSTALL_MANDIR}/${Language}/man6)
endforeach()

install(CODE "
  set(Record \"${PROJECT_BINARY_DIR}/install_folders.txt\")
  set(Made)
  if(EXISTS \"\${Record}\")
    file(STRINGS \"\${Record}\" Made)
    list(FILTER Made INCLUDE REGEX \".\")
    set(StillThere)
    foreach(Dir IN LISTS Made)
      if(IS_DIRECTORY \"\${Dir}\")
        list(APPEND StillThere \"\${Dir}\")
      endif()
    endforeach()
    set(Made \${StillThere})
  endif()
  foreach(Relative ${HangmanDestinations})
    set(Dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${Relative}\")
    cmake_path(NORMAL_PATH Dir)
    string(REGEX REPLACE \"/+$\" \"\" Dir \"\${Dir}\")
    while(NOT Dir STREQUAL \"\" AND NOT EXISTS \"\${Dir}\")
      list(APPEND Made \"\${Dir}\")
      cmake_path(GET Dir PARENT_PATH Dir)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES Made)
  list(JOIN Made \"\\n\" Text)
  file(WRITE \"\${Record}\" \"\${Text}\\n\")
")

install(TARGETS hangman-dict RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${HangmanData}/hangman-dict.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME hangman-dict)

if(TARGET hangman)
  install(TARGETS hangman RUNTIME DESTINATION ${HANGMAN_APP_DIR})
  install(FILES $<TARGET_FILE_DIR:hangman>/HangmanWords.txt ${HANGMAN_LANGUAGE_WORDS_FILES}
          DESTINATION ${HANGMAN_APP_DIR})
  if(HANGMAN_CATEGORY_LISTS_DIR)
    install(DIRECTORY ${HANGMAN_CATEGORY_LISTS_DIR}/ DESTINATION ${HANGMAN_APP_DIR}/categories)
  endif()
  if(HANGMAN_TRANSLATIONS)
    install(FILES ${HANGMAN_TRANSLATIONS} DESTINATION ${HangmanTranslationsDir})
  endif()
  cmake_path(RELATIVE_PATH HangmanTranslationsDir BASE_DIRECTORY ${HANGMAN_APP_DIR}
             OUTPUT_VARIABLE HangmanTranslationsFromApp)
  target_compile_definitions(hangman_app
                             PRIVATE HANGMAN_TRANSLATIONS_FROM_APP="${HangmanTranslationsFromApp}")

  # The link is made in the build tree and installed as a link, so that the
  # install manifest lists it and uninstalling removes it.
  cmake_path(RELATIVE_PATH HANGMAN_APP_DIR BASE_DIRECTORY ${HANGMAN_LINK_DIR}
             OUTPUT_VARIABLE HangmanLinkTarget)
  set(HangmanLink ${PROJECT_BINARY_DIR}/install-link/tricky-hangman)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install-link)
  file(REMOVE ${HangmanLink})
  file(CREATE_LINK ${HangmanLinkTarget}/tricky-hangman ${HangmanLink} SYMBOLIC)
  install(FILES ${HangmanLink} DESTINATION ${HANGMAN_LINK_DIR})

  install(FILES ${HangmanData}/hangman.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${HangmanData}/hangman.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${HangmanData}/hangman.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${HANGMAN_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

  # Where the built game is, for `make run`.
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/hangman-path.txt CONTENT "$<TARGET_FILE:hangman>\n")
endif()

foreach(Pair IN LISTS HANGMAN_LOCAL_MAN_PAGES)
  string(REPLACE "=" ";" Pair ${Pair})
  list(GET Pair 0 Language)
  list(GET Pair 1 Page)
  install(FILES ${Page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${Language}/man6)
endforeach()
foreach(Page IN LISTS HANGMAN_MAN_PAGES)
  string(REGEX MATCH "[0-9]$" Section "${Page}")
  install(FILES ${Page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${Section})
endforeach()
