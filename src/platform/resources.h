#pragma once

#include <QString>

// The folder of definition files, texts and pictures, found in this order:
// the folder given on the command line, $CORVALET_RESOURCE_DIR, the installed
// share/corvalet beside the executable's bin/, the resources/ folder of the
// source tree the program was built from, share/corvalet under the install prefix.
namespace Resources {
void setFolderOverride(const QString &folder);
QString folder();
// folder() + "/" + name.
QString path(const QString &name);
// The picture named `name`: images/name.svg, else images/name.png; empty when neither exists.
QString imagePath(const QString &name);
} // namespace Resources
