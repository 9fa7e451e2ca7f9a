#pragma once
// A fresh database, the recording fakes as the program directory, and a connection handle in the
// Shell's global state.
#include <gtest/gtest.h>

#include "fake_recorder.h"
#include "session/session.h"
#include "support/test_database.h"

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::reset();
        shell::session().run_directory = QStringLiteral(ORVANTA_FAKES_DIR "/");
        shell::session().user_record = QStringList{QStringLiteral("E001"), QStringLiteral("token")};
        shell::session().connection_handle = database.connect();
        ASSERT_GT(shell::session().connection_handle, 0);
    }

    test_support::TestDatabase database;
};
