# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what the last install from a build folder put in place: every file
# and link of its manifest, then the folders that install made, once empty.
#
#   [DESTDIR=<stage>] cmake -DBUILD_DIR=<build folder> -P cmake/Uninstall.cmake
#
# The manifest names the files without DESTDIR, so a staged install is
# uninstalled with the same DESTDIR.
if(NOT DEFINED BUILD_DIR)
  message(FATAL_ERROR "Uninstall.cmake: BUILD_DIR is not set")
endif()
set(Manifest ${BUILD_DIR}/install_manifest.txt)
set(Record ${BUILD_DIR}/install_folders.txt)
if(NOT EXISTS ${Manifest})
  message(STATUS "Nothing to uninstall: ${Manifest} is missing")
  return()
endif()

file(STRINGS ${Manifest} Files)
foreach(File IN LISTS Files)
  set(File "$ENV{DESTDIR}${File}")
  if(EXISTS "${File}" OR IS_SYMLINK "${File}")
    message(STATUS "Removing: ${File}")
    file(REMOVE "${File}")
  endif()
endforeach()

set(Made)
if(EXISTS ${Record})
  file(STRINGS ${Record} Made)
  list(FILTER Made INCLUDE REGEX ".")
endif()
# Deepest first: a folder's children sort after it, so descending order
# empties the children before their parent is looked at.
list(SORT Made ORDER DESCENDING)
set(Kept)
foreach(Dir IN LISTS Made)
  if(NOT IS_DIRECTORY "${Dir}")
    continue()
  endif()
  file(GLOB Entries LIST_DIRECTORIES true "${Dir}/*" "${Dir}/.*")
  if(Entries)
    list(APPEND Kept "${Dir}")
  else()
    message(STATUS "Removing folder: ${Dir}")
    file(REMOVE_RECURSE "${Dir}")
  endif()
endforeach()
list(JOIN Kept "\n" Text)
file(WRITE ${Record} "${Text}\n")
file(REMOVE ${Manifest})
