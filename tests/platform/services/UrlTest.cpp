/*
 * Checks which addresses Url hands to its opener and what it reports when the opener is absent,
 * fails or throws. A table of addresses runs against an opener that records what reaches it, and
 * the remaining tests change or replace that opener. The provider is shared by the whole process,
 * so the fixture sets it before each test and resets it after.
 */
#include "platform/services/Url.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {
using engine::Url;

class UrlTest : public ::testing::Test {
protected:
    void SetUp() override { Url::SetProvider(opener); }
    void TearDown() override { Url::ResetProvider(); }

    std::shared_ptr<engine::RecordingUrlOpener> opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::LogCapture log;
};

class ThrowingOpener : public engine::UrlOpener {
public:
    bool Open(const std::string&) override { throw std::runtime_error("browser gone"); }
};

// The one flag gives the expected result of all four checks in the test. The address is a
// std::string because one case contains a zero byte.
struct AddressCase {
    std::string address;
    bool opened;
};

class UrlSchemeTest : public UrlTest, public ::testing::WithParamInterface<AddressCase> {};
}  // namespace

TEST_P(UrlSchemeTest, OnlyWebAddressesReachTheOpener) {
    const AddressCase& c = GetParam();
    EXPECT_EQ(Url::IsWebAddress(c.address), c.opened);
    EXPECT_EQ(Url::Open(c.address), c.opened);
    EXPECT_EQ(opener->opened(), c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{});
    EXPECT_EQ(log.Contains("refused"), !c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlSchemeTest,
    ::testing::Values(AddressCase{"https://www.youtube.com/watch?v=abc_12-3", true},
                      AddressCase{"http://example.com", true}, AddressCase{"HTTPS://EXAMPLE.COM/Path", true},
                      AddressCase{"https://example.com?x=1#top", true},
                      AddressCase{"https://user@example.com:8080/a", true}, AddressCase{"", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"ftp://example.com", false}, AddressCase{"mailto:someone@example.com", false},
                      AddressCase{"example.com", false}, AddressCase{"https://", false},
                      AddressCase{"http:///etc/passwd", false}, AddressCase{"https://?q", false},
                      AddressCase{" https://example.com", false}, AddressCase{"-https://example.com", false},
                      AddressCase{"https://exa mple.com", false}, AddressCase{"https://example.com\n--new-window", false},
                      AddressCase{"https://example.com\t", false},
                      AddressCase{std::string("https://example.com\0evil", 24), false},
                      AddressCase{"httpsx://example.com", false}, AddressCase{"http:/example.com", false}));

TEST_F(UrlTest, WithoutAnOpenerNothingOpensAndTheAddressIsLogged) {
    Url::SetProvider(nullptr);
    EXPECT_FALSE(Url::Open("https://example.com/page"));
    EXPECT_TRUE(log.Contains("https://example.com/page"));
}

TEST_F(UrlTest, AFailingOrThrowingOpenerReportsFailure) {
    opener->SetSucceeds(false);
    EXPECT_FALSE(Url::Open("https://example.com"));
    EXPECT_TRUE(log.Contains("could not open"));

    // The recording opener is replaced, so the exception comes from the provider itself and has to
    // end as false with its text in the log.
    Url::SetProvider(std::make_shared<ThrowingOpener>());
    EXPECT_NO_THROW(EXPECT_FALSE(Url::Open("https://example.com")));
    EXPECT_TRUE(log.Contains("browser gone"));
}
