#include "platform/form.h"
#include "platform/services.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's cache folder is never written by a test: what the program derives and keeps there goes to a folder
    // of the run's own.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    hz::initDesktop();
    const int rc = RUN_ALL_TESTS();
    hz::destroyAllForms();
    return rc;
}
