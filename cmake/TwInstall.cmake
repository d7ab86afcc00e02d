# Install rules: `cmake --install build --prefix DIR` lays out the program as a Linux desktop
# application. The program folder (settings template, sample-data archive, sample project) is
# <datadir>/tallyweave (TW_PROGRAM_DATADIR); the program finds it relative to its own folder.
set(TW_APP_ID org.tallyweave.Reader)
set(TW_PACKAGE_NAME tallyweave-reader)
set(TW_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
set(TW_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${TW_PACKAGE_NAME})

install(TARGETS tallyweave-reader twv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The helper that draws `twv chart` (twv finds it at ../libexec/tallyweave from its own folder).
install(TARGETS twv-chart RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tallyweave)

# The program folder.
install(FILES ${CMAKE_SOURCE_DIR}/resources/Tallyweave.ini DESTINATION ${TW_PROGRAM_DATADIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/Resources ${CMAKE_SOURCE_DIR}/resources/sample
  DESTINATION ${TW_PROGRAM_DATADIR})

# Desktop entry, file types, AppStream metadata, icons.
install(FILES ${TW_DESKTOP_DIR}/${TW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TW_DESKTOP_DIR}/${TW_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME ${TW_APP_ID}.xml)
install(FILES ${TW_DESKTOP_DIR}/${TW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TW_DESKTOP_DIR}/${TW_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Bitmap icons rendered from the SVG at build time.
find_program(TW_RSVG_CONVERT rsvg-convert)
if(TW_RSVG_CONVERT)
  set(tw_icon_outputs "")
  foreach(size 16 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${TW_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${TW_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TW_DESKTOP_DIR}/${TW_APP_ID}.svg
      DEPENDS ${TW_DESKTOP_DIR}/${TW_APP_ID}.svg
      COMMENT "Icon ${size}x${size}" VERBATIM)
    list(APPEND tw_icon_outputs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(desktop_icons ALL DEPENDS ${tw_icon_outputs})
else()
  message(STATUS "rsvg-convert not found (librsvg2-bin): only the scalable icon is installed")
endif()

# Manual pages and Debian documentation files, compressed as Debian wants them (gzip -9n: no
# name or time stamp, so the package is reproducible).
find_program(TW_GZIP gzip REQUIRED)
set(tw_doc_outputs "")
function(tw_gzip_file source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${TW_GZIP} -9nc ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  set(tw_doc_outputs ${tw_doc_outputs} ${output} PARENT_SCOPE)
endfunction()
foreach(page tallyweave-reader twv)
  tw_gzip_file(${CMAKE_SOURCE_DIR}/resources/man/${page}.1 ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man ${CMAKE_BINARY_DIR}/debian)
tw_gzip_file(${CMAKE_SOURCE_DIR}/resources/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_target(install_docs ALL DEPENDS ${tw_doc_outputs})
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz ${CMAKE_SOURCE_DIR}/resources/debian/copyright
  DESTINATION ${TW_DOCDIR})

# The user manual, when it has been written.
if(EXISTS ${CMAKE_SOURCE_DIR}/docs/manual)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/manual DESTINATION ${TW_DOCDIR})
endif()
