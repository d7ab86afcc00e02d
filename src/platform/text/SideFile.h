#pragma once

#include <QString>

// Files of a project made on Windows, where names are not case-sensitive: "Multi.wpj" may sit
// beside "Multi.DBF", "Multi.Fpt" and "MULTI.STR". Every side file is found by base name and
// extension without regard to letter case, through these two functions.
//
//   folder holds "MULTI.STR", "Multi.DBF"
//   findFileIgnoringCase(folder, "Multi.str")      -> folder + "/MULTI.STR"
//   findSideFile(folder + "/Multi.wpj", "STR")     -> folder + "/MULTI.STR"
//   findSideFile(folder + "/Multi.wpj", "VLB")     -> ""  (none)
//
// The exact name wins; among several names that differ only in letter case (possible on
// Linux) the first in name order is taken, so the answer does not depend on the file system.
namespace tw::text {

// The existing file in `folder` whose name equals `fileName` ignoring letter case; empty
// when there is none. Hidden files count; folders do not.
QString findFileIgnoringCase(const QString& folder, const QString& fileName);

// The existing file beside `path` with the same base name (the name without its last
// extension) and the extension `extension` (without dot), letter case ignored; empty when
// there is none.
QString findSideFile(const QString& path, const QString& extension);

} // namespace tw::text
