# Install-time step: writes the launcher and the menu entry, which name the installed game and the
# launcher by absolute path. That path is known only now: cmake --install --prefix may change it.
# The install rules set PLENDOR_DIST_DIR, PLENDOR_BINDIR, PLENDOR_GAMEDIR and PLENDOR_APPSDIR
# (each relative to the prefix or absolute); DESTDIR moves the files but never enters the paths.

function(plendor_full_path out dir)
    if(NOT IS_ABSOLUTE "${dir}")
        set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
    endif()
    cmake_path(NORMAL_PATH dir)
    string(REGEX REPLACE "(.)/$" "\\1" dir "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# Writes content to dir/name below DESTDIR and lists dir/name for uninstalling, as CMake lists
# the files it installs itself.
function(plendor_write_installed dir name content permissions)
    set(file "$ENV{DESTDIR}${dir}/${name}")
    message(STATUS "Installing: ${file}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${dir}")
    file(WRITE "${file}" "${content}")
    file(CHMOD "${file}" PERMISSIONS ${permissions})
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${dir}/${name}" PARENT_SCOPE)
endfunction()

plendor_full_path(bindir "${PLENDOR_BINDIR}")
plendor_full_path(gamedir "${PLENDOR_GAMEDIR}")
plendor_full_path(appsdir "${PLENDOR_APPSDIR}")

# The launcher: single quotes keep blanks, dollars and quotes of the prefix away from the shell.
string(REPLACE "'" "'\\''" quoted "${gamedir}/plendor")
set(PLENDOR_LAUNCH_TARGET "'${quoted}'")
file(READ "${PLENDOR_DIST_DIR}/plendor.in" launcher)
string(CONFIGURE "${launcher}" launcher @ONLY)
plendor_write_installed("${bindir}" plendor "${launcher}"
    "OWNER_READ;OWNER_WRITE;OWNER_EXECUTE;GROUP_READ;GROUP_EXECUTE;WORLD_READ;WORLD_EXECUTE")

# The menu entry starts the launcher by its full path, so the menu works even when the prefix's
# bin folder is not on the session's PATH (a fresh ~/.local/bin joins it only at the next login).
set(exec "${bindir}/plendor")
if(NOT exec MATCHES "^[A-Za-z0-9/._+-]+$")
    # Quoted argument of the Exec key: backslash, quote, dollar and backquote escaped inside the
    # quotes, then every backslash doubled again for the key's string value; % is always doubled.
    string(REGEX REPLACE "([\\\\\"$`])" "\\\\\\1" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
set(desktopName io.github.plendor.Plendor.desktop)
file(READ "${PLENDOR_DIST_DIR}/${desktopName}" desktop)
string(REPLACE "\nExec=plendor\n" "\nExec=${exec}\n" installed "${desktop}")
if(installed STREQUAL desktop)
    message(FATAL_ERROR "${desktopName} has no line \"Exec=plendor\" to point at the launcher")
endif()
plendor_write_installed("${appsdir}" ${desktopName} "${installed}"
    "OWNER_READ;OWNER_WRITE;GROUP_READ;WORLD_READ")
