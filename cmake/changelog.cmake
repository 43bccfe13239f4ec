# Reads CHANGELOG.md, the one record of the releases, before project() needs the version. Sets
# MIREL_VERSION to the newest release, MIREL_APPSTREAM_RELEASES to the metainfo's <release>
# elements, and MIREL_DEBIAN_CHANGELOG to the package's changelog, whose sign-off lines keep
# @MIREL_MAINTAINER@ for packaging time: the maintainer is whoever builds the package.

# An item is one paragraph in the metainfo, so its lines are joined there.
macro(mirel_end_item)
    if(NOT item STREQUAL "")
        string(REPLACE "&" "&amp;" item "${item}")
        string(REPLACE "<" "&lt;" item "${item}")
        string(REPLACE ">" "&gt;" item "${item}")
        string(APPEND items "          <li>${item}</li>\n")
        set(item "")
    endif()
endmacro()

macro(mirel_end_release)
    if(NOT version STREQUAL "")
        mirel_end_item()
        string(APPEND appstream
            "    <release version=\"${version}\" date=\"${date}\">\n"
            "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n"
            "    </release>\n")
        set(items "")
        # Debian's sign-off names the day of the week too; date(1) knows it.
        execute_process(COMMAND date -u -R -d "${date}" OUTPUT_VARIABLE stamp
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND debian "\n -- @MIREL_MAINTAINER@  ${stamp}\n")
    endif()
endmacro()

function(mirel_read_changelog file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} lines ENCODING UTF-8)
    set(newest "")
    set(appstream "")
    set(debian "")
    set(version "")
    set(item "")
    set(items "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
            mirel_end_release()
            if(NOT version STREQUAL "")
                string(APPEND debian "\n")
            endif()
            set(version ${CMAKE_MATCH_1})
            set(date ${CMAKE_MATCH_2})
            if(newest STREQUAL "")
                set(newest ${version})
            endif()
            string(APPEND debian "mirel (${version}) unstable; urgency=medium\n\n")
        elseif(version STREQUAL "")
            # The introduction above the first release.
        elseif(line MATCHES "^- (.+)$")
            mirel_end_item()
            set(item "${CMAKE_MATCH_1}")
            string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^  ([^ ].*)$" AND NOT item STREQUAL "")
            string(APPEND item " ${CMAKE_MATCH_1}")
            string(APPEND debian "    ${CMAKE_MATCH_1}\n")
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "${file}: neither a release heading nor an item: ${line}")
        endif()
    endforeach()
    mirel_end_release()
    if(newest STREQUAL "")
        message(FATAL_ERROR "${file} names no release: ## VERSION (YYYY-MM-DD)")
    endif()
    set(MIREL_VERSION ${newest} PARENT_SCOPE)
    set(MIREL_APPSTREAM_RELEASES "${appstream}" PARENT_SCOPE)
    set(MIREL_DEBIAN_CHANGELOG "${debian}" PARENT_SCOPE)
endfunction()

mirel_read_changelog(${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md)
