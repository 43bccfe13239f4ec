# Run by cpack on the staged files before it packs them, for what a Debian package holds beyond
# a plain install: the changelog, signed off by the maintainer, and the programs stripped as
# dh_strip strips them, of their symbols and of the compiler's .comment and .note sections.
set(stage ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(GLOB programs ${stage}/${CPACK_MIREL_BINDIR}/*)
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_MIREL_STRIP} --remove-section=.comment --remove-section=.note
                            ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(MIREL_MAINTAINER ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
set(changelog ${stage}/${CPACK_MIREL_DOCDIR}/changelog)
configure_file(${CPACK_MIREL_CHANGELOG} ${changelog} @ONLY)
execute_process(COMMAND gzip -9nf ${changelog} COMMAND_ERROR_IS_FATAL ANY)
