# Read by cpack before it installs anything: the package's maintainer is whoever builds it,
# named as Debian's own tools (dch, dh_make) name them, by DEBFULLNAME and DEBEMAIL.
if(NOT "$ENV{DEBFULLNAME}" MATCHES "[^ ]" OR NOT "$ENV{DEBEMAIL}" MATCHES "^[^@<> ]+@[^@<> ]+$")
    message(FATAL_ERROR
        "Set DEBFULLNAME to your name and DEBEMAIL to your e-mail address: the package names "
        "you as its maintainer, as Debian's own tools do. Now DEBFULLNAME=\"$ENV{DEBFULLNAME}\" "
        "and DEBEMAIL=\"$ENV{DEBEMAIL}\".")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
