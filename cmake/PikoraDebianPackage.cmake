# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the tree `cmake --install` has
# staged, before the Debian package is written from it: turns that install
# into what Debian's policy asks of a game's package, which `lintian` checks.
#  - the program in /usr/games, the desktop entry naming it there;
#  - its symbols and the compiler's notes (.comment) stripped, as dh_strip
#    does;
#  - the manual page compressed;
#  - /usr/share/doc/pikora with the copyright file in machine-readable form
#    and the changelog of a native package, compressed.
# Everything it needs comes in CPACK_PIKORA_* variables.

set(_root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${_root}/${CPACK_PIKORA_BINDIR}/pikora)
  message(FATAL_ERROR "no ${CPACK_PIKORA_BINDIR}/pikora in ${_root}")
endif()
set(_file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(_dir_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(pikora_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${_status}")
  endif()
endfunction()

# gzip -9n, as dh_compress does: the best compression and no time stamp or
# file name in the header, so that the same sources make the same package.
function(pikora_gzip file)
  pikora_run(gzip -9nf ${file})
endfunction()

function(pikora_mkdir dir)
  file(MAKE_DIRECTORY ${dir})
  file(CHMOD ${dir} PERMISSIONS ${_dir_mode})
endfunction()

# The program, in the games folder.
set(_games ${_root}/${CPACK_PIKORA_DEB_BINDIR})
pikora_mkdir(${_games})
file(RENAME ${_root}/${CPACK_PIKORA_BINDIR}/pikora ${_games}/pikora)
file(GLOB _left ${_root}/${CPACK_PIKORA_BINDIR}/*)
if(_left)
  message(FATAL_ERROR "more than pikora in ${CPACK_PIKORA_BINDIR}: ${_left}")
endif()
file(REMOVE_RECURSE ${_root}/${CPACK_PIKORA_BINDIR})
if(CPACK_PIKORA_STRIP)
  pikora_run(${CPACK_PIKORA_STRIP} --remove-section=.comment --remove-section=.note ${_games}/pikora)
endif()

# The desktop entry that starts it there.
set(_entry ${CPACK_PIKORA_APP_ID}.desktop)
file(COPY_FILE ${CPACK_PIKORA_DEB_FILES}/${_entry} ${_root}/${CPACK_PIKORA_DATADIR}/applications/${_entry})
file(CHMOD ${_root}/${CPACK_PIKORA_DATADIR}/applications/${_entry} PERMISSIONS ${_file_mode})

# The manual page, compressed.
pikora_gzip(${_root}/${CPACK_PIKORA_MANDIR}/man6/pikora.6)

# The documentation folder.
set(_doc ${_root}/${CPACK_PIKORA_DATADIR}/doc/pikora)
pikora_mkdir(${_doc})
file(COPY_FILE ${CPACK_PIKORA_DEB_FILES}/copyright ${_doc}/copyright)
file(COPY_FILE ${CPACK_PIKORA_CHANGELOG} ${_doc}/changelog)
file(CHMOD ${_doc}/copyright ${_doc}/changelog PERMISSIONS ${_file_mode})
pikora_gzip(${_doc}/changelog)
