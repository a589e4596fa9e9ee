/*
 * Checks the downloading of pictures and the lookup of the user's country over a test server. A
 * picture request remembers the receiver set when it starts, passes through transfer and decoding,
 * and reaches that receiver in a later frame. The country lookup tries three services in turn
 * until one gives a usable code. Nothing arrives until a test steps the frames, which lets it
 * change or destroy the receiver in between.
 */
#include "core/SpriteDownloader.h"

#include "core/BuildSettings.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "tests/support/EngineTest.h"

namespace {

// Keeps the sizes of the pictures it receives, which is enough to tell them apart.
struct Spectator : DownloadDelegate {
  void onSpriteDownloaded(engine::Sprite* sprite) override { sizes.push_back(sprite->size()); }
  std::vector<engine::Size> sizes;
};

class Downloads : public EngineTest {
 protected:
  // Starts a request but does not wait for it; the returned size is the one expected once frames
  // have run.
  engine::Size download(DownloadDelegate& receiver, const std::string& picture) {
    server().serve("https://photos/" + picture, {200, engine::files().read(picture).value()});
    downloader_.setDelegate(&receiver);
    downloader_.loadImage("https://photos/" + picture);
    return engine::textures().load(picture)->size();
  }
  static engine::Size storedAvatarSize() {
    return engine::textures().load(UserDataController::avatarPath())->size();
  }

  SpriteDownloader& downloader_ = *SpriteDownloader::getInstance();
  UserModel& model_ = *UserModel::getInstance();
};

TEST_F(Downloads, EachPictureGoesToWhoAskedAndOnlyTheUsersOwnIsSaved) {
  Spectator spectator;
  const engine::Size theirs = download(spectator, "style_board_1.jpg");
  // Changing the receiver while the request is under way must not redirect the picture, or another
  // player's photo would be saved as the user's own.
  downloader_.setDelegate(&model_);
  stepWithHttpAnswers();
  EXPECT_THAT(spectator.sizes, ElementsAre(theirs));
  EXPECT_FALSE(model_.getHasAvatar());
  EXPECT_FALSE(model_.fileExist());

  // A second avatar shows that both the saved file and any texture cached under its path are
  // replaced.
  for (const char* picture : {"human_icon.png", "crane_2.png"}) {
    const engine::Size mine = download(model_, picture);
    downloader_.setDelegate(nullptr);
    stepWithHttpAnswers();
    EXPECT_EQ(model_.getMyAvatar()->size(), mine);
    EXPECT_EQ(storedAvatarSize(), mine);
  }

  UserDataController::getInstance()->removeAvatar();
  EXPECT_FALSE(model_.fileExist());
}

// Decoding and saving a large picture would freeze the screen; the pictures still come in order.
TEST_F(Downloads, PicturesAreDecodedAwayFromTheFrameAndArriveInTheOrderOfTheirAnswers) {
  struct Named : DownloadDelegate {
    Named(const char* given, std::vector<std::string>& order) : name(given), arrivals(order) {}
    void onSpriteDownloaded(engine::Sprite*) override { arrivals.push_back(name); }
    const char* name;
    std::vector<std::string>& arrivals;
  };
  std::vector<std::string> arrivals;
  Named large("large", arrivals);
  Named small("small", arrivals);
  download(large, "style_board_1.jpg");
  // Transfer and decoding are finished separately here, so the test can look at the state between
  // the two.
  engine::http().finishTransfers();
  step();
  EXPECT_THAT(arrivals, IsEmpty()) << "the answer is in, and its picture still being decoded";

  download(small, "rose.png");
  engine::http().finishTransfers();
  // This round finishes only the large picture. The small one's answer is taken up in the
  // following step, so its decoding needs the second round.
  engine::workQueue().finishJobs();
  step();
  EXPECT_THAT(arrivals, ElementsAre("large"));
  engine::workQueue().finishJobs();
  step();
  EXPECT_THAT(arrivals, ElementsAre("large", "small"));
}

TEST_F(Downloads, AnswerForADeadReceiverIsDropped) {
  // The receiver is a temporary that dies at the end of this statement, while its request is still
  // open.
  download(*std::make_unique<Spectator>(), "human_icon.png");
  EXPECT_EQ(downloader_.getDelegate(), nullptr);
  stepWithHttpAnswers();
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("dropped")));
}

TEST_F(Downloads, FailedAvatarReleasesTheLoadingScreenAndOnlyGarbageIsAnEvent) {
  const std::string picture = engine::files().read("rose.png").value();
  const struct {
    int status;
    std::string body;
    // Only status 200 is accepted, even if the body is a valid picture. A body that cannot be
    // decoded is reported to the host as well.
    std::vector<std::string> hostCalls;
  } cases[] = {{404, picture, {}},
               {203, picture, {}},
               {200, "garbage", {R"(logEventWithFirebase("image_failed"))"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    server().serve("https://photos/me", {c.status, c.body});
    // Set again for each case, because every failure has to clear it; a flag left on would keep
    // the loading screen waiting.
    model_.setAvaDownloading(true);
    downloader_.setDelegate(&model_);
    downloader_.loadImage("https://photos/me");
    stepWithHttpAnswers();
    EXPECT_EQ(host().take(), c.hostCalls);
    EXPECT_FALSE(model_.getAvaDownloading());
    EXPECT_FALSE(model_.getHasAvatar() || model_.fileExist());
  }
}

TEST(AvatarAddress, CarriesTheTokenOnlyWhenThereIsOneAndOnlyOverHttps) {
  EXPECT_EQ(SpriteDownloader::avatarAddress("https://p/me", "1|a"),
            "https://p/me?height=200&width=200&access_token=1|a");
  EXPECT_EQ(SpriteDownloader::avatarAddress("https://p/me", ""),
            "https://p/me?height=200&width=200");
  EXPECT_EQ(SpriteDownloader::avatarAddress("http://p/https://", "1|a"),
            "http://p/https://?height=200&width=200");
}

class CountryLookup : public Downloads {
 protected:
  void lookUpToTheEnd() {
    downloader_.loadIPDetail();
    // Each service is asked only after the one before has failed, so the lookup takes several
    // frames; ten cover all three.
    for (int frame = 0; frame < 10; ++frame) stepWithHttpAnswers();
  }

  // The order matters, since it is the order in which the services are asked.
  const std::vector<std::string> sources_ = {
      std::string("https://") + buildSettings::kGeoHosts[0] + "/api/json",
      std::string("https://") + buildSettings::kGeoHosts[1] + "/json/",
      std::string("https://") + buildSettings::kGeoHosts[2] + "/json"};
};

// "Germany" is not a two-letter code, so the second service is asked; its "de" is put in upper
// case, and the third is left alone.
TEST_F(CountryLookup, StopsAtTheFirstUsableCodeAndStoresAndSendsIt) {
  server().serve(sources_[0], {200, R"({"country":"Germany"})"});
  server().serve(sources_[1], {200, R"({"country_code":"de"})"});
  lookUpToTheEnd();
  EXPECT_THAT(server().requestedAddresses(), ElementsAre(sources_[0], sources_[1]));
  EXPECT_THAT(server().requests().at(0).head,
              HasSubstr("\r\nUser-Agent: Velmorant/1.0\r\nAccept: application/json\r\n"));
  EXPECT_THAT(host().take(), ElementsAre(R"(writeCountryCode("DE"))"));
  EXPECT_THAT(engine::store().get("SAVE_DATA"), HasSubstr(R"("COUNTRY_CODE_KEY":"DE")"));
}

TEST_F(CountryLookup, GivesUpAfterAllThreeServices) {
  // A failed status rules out even a good body, an empty body has no code, and the third address
  // is not served at all.
  server().serve(sources_[0], {500, R"({"country":"DE"})"});
  server().serve(sources_[1], {200, ""});
  lookUpToTheEnd();
  EXPECT_EQ(server().requestedAddresses(), sources_);
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logEventWithFirebase("country_geo_all_sources_failed"))"));
  EXPECT_EQ(model_.getCountryCode(), "");
}

TEST_F(CountryLookup, AcceptsExactlyTwoLettersFromTheFirstLongEnoughMember) {
  // Members are tried as countryCode, country_code, country. "V" is too short and 84 is not a
  // string, so "DE" is used; two spaces are long enough to be chosen and then fail, with no
  // further member tried. The last body nests a million arrays and must be refused without
  // exhausting the stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"country":"DE","countryCode":"vn"})", "VN"},
      {R"({"country_code":" us\n"})", "US"},
      {R"({"countryCode":"V","country_code":84,"country":"DE"})", "DE"},
      {R"({"countryCode":"  ","country":"DE"})", ""},
      {R"({"country":"1A"})", ""},
      {R"({"country":"DEU"})", ""},
      {R"({"country":"é"})", ""},
      {R"(["DE"])", ""},
      {std::string(1'000'000, '['), ""}};
  for (const auto& [body, code] : cases) {
    SCOPED_TRACE(body.substr(0, 60));
    // Cleared so that a code accepted in an earlier case cannot pass for this one's result.
    model_.setCountryCode("");
    EXPECT_EQ(downloader_.tryApplyCountryFromJsonBody(body), *code != '\0');
    EXPECT_EQ(model_.getCountryCode(), code);
  }
}

}  // namespace
