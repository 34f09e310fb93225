/*
 * Drives the data manager's thin wrappers around host services and checks, through the harness's
 * call log, that each one makes a single host call with its argument written into the log entry.
 */
#include <gtest/gtest.h>

#include "state/C_DATA_MANAGER.h"
#include "support/Harness.h"

using namespace hullcraft;

TEST(DataManagerHostWrappers, EachWrapperIsOneHostCall) {
    testing_support::Harness harness;
    C_DATA_MANAGER::init();
    C_DATA_MANAGER* data = C_DATA_MANAGER::getInstance();
    data->AdbrixFirstTimeExperienceLog("FirstloadingComplete");
    data->AdbrixRetentionLog("InGame_Play");
    data->setPush(1);
    data->setClientPush();
    data->setStartSession();
    data->setEndSession();
    data->setScreenKeepOn(0);
    data->share("https://example.invalid/hullcraft");
    // The whole list is compared, so an extra, missing or reordered call fails, including one made
    // by init().
    EXPECT_EQ(harness.hostCalls(),
              (std::vector<std::string>{"igawAdbrixFTE(FirstloadingComplete)", "igawAdbrixRT(InGame_Play)",
                                        "setPush(1)", "setClientPush()", "igawStartSession()", "igawEndSession()",
                                        "setScreenKeepOn(0)", "share(https://example.invalid/hullcraft)"}));
}
