#pragma once

// "cmake --install" of the test's own build tree into a prefix the test owns. Every install of the tree
// rewrites the tree's install_manifest.txt, so the tests that install share the CTest resource lock
// "build_install" (tests/CMakeLists.txt) and never run at the same time.

#include <QProcess>
#include <QString>

struct BuildInstall {
    bool succeeded = false;
    QString output;
};

inline BuildInstall installBuildTree(const QString& prefix)
{
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(HV_CMAKE), {QStringLiteral("--install"), QStringLiteral(HV_BUILD_DIR),
                                             QStringLiteral("--prefix"), prefix});
    BuildInstall result;
    result.succeeded = install.waitForFinished(60000) && install.exitStatus() == QProcess::NormalExit &&
                       install.exitCode() == 0;
    result.output = QString::fromLocal8Bit(install.readAll());
    return result;
}
