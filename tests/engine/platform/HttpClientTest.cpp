/*
 * Sends requests to a test server and checks the answers, the failures and the effects on the
 * process. A transfer may finish at any time, but its callback waits for an engine frame, so tests
 * finish the transfers first and then step.
 */
#include "engine/platform/HttpClient.h"

#include <signal.h>

#include <memory>

#include "engine/platform/OfflineRoute.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

class Http : public HeadlessEngineTest {
 protected:
  // Waits for the transfer without running a frame, to show that no answer slips out early. The
  // second frame would reveal an answer delivered twice.
  HttpResponse fetch(const HttpRequest& request) {
    std::vector<HttpResponse> answers;
    http().get(request, [&](const HttpResponse& response) { answers.push_back(response); });
    http().finishTransfers();
    EXPECT_THAT(answers, IsEmpty()) << "answers wait for a frame";
    step(2);
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }
};

TEST_F(Http, SendsItsHeadersAndDeliversTheBodyOnTheEngineThread) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string body("a\0b", 3);
  server().serve("http://site/file", {200, body});
  const HttpResponse response = fetch({"http://site/file", {"X-One: 1"}, "tag"});
  EXPECT_TRUE(response.succeeded);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, body);
  EXPECT_EQ(response.tag, "tag");
  EXPECT_THAT(server().requests().at(0).head, HasSubstr("\r\nX-One: 1\r\n"));
}

TEST_F(Http, ErrorStatusAndTimeOutAreFailuresWithAReason) {
  server().serve("http://site/broken", {503, "later"});
  // A reply did arrive, so its status is kept, but 503 still counts as a failure.
  const HttpResponse broken = fetch({"http://site/broken"});
  EXPECT_FALSE(broken.succeeded);
  EXPECT_EQ(broken.status, 503);

  server().serve("http://site/silent", {200, "", true});
  // The server accepts this request without answering, so only the limit of 20 ms can end it.
  const HttpResponse silent = fetch({"http://site/silent", {}, "", std::chrono::milliseconds(20)});
  EXPECT_FALSE(silent.succeeded);
  EXPECT_THAT(silent.error, HasSubstr("Timeout"));
}

TEST_F(Http, NeverReadsLocalFiles) {
  // The path belongs to a file that exists, so the failure comes from the scheme and not from a
  // missing file.
  const HttpResponse response = fetch({"file://" + *files().locate("rose.png")});
  EXPECT_FALSE(response.succeeded);
  EXPECT_EQ(response.body, "");
}

// A changed handler makes the Java VM warn, and a peer's closed socket could end the process.
TEST_F(Http, FailedTransfersLeaveTheSigpipeHandlerAlone) {
  struct sigaction before = {};
  // With a null new action, sigaction only reads the current handler.
  ASSERT_EQ(sigaction(SIGPIPE, nullptr, &before), 0);
  HttpClient offline(scheduler(), std::make_shared<OfflineRoute>());
  int failures = 0;
  // Each round fails once on the offline client and once through the ftp scheme, so 300 rounds
  // make 600 failures.
  for (int transfer = 0; transfer < 300; ++transfer) {
    offline.get({"http://site/file"},
                [&](const HttpResponse& response) { failures += response.error == "No network"; });
    http().get({"ftp://site/file"},
               [&](const HttpResponse& response) { failures += !response.succeeded; });
  }
  offline.finishTransfers();
  http().finishTransfers();
  step();

  EXPECT_EQ(failures, 600);
  struct sigaction after = {};
  ASSERT_EQ(sigaction(SIGPIPE, nullptr, &after), 0);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(Http, StoppingTheEngineAbandonsTransfersInFlight) {
  server().serve("http://site/silent", {200, "", true});
  http().get({"http://site/silent"}, [](const HttpResponse&) { ADD_FAILURE(); });
  // The transfer is still open here, since nothing has waited for it. The frame that follows gives
  // a late answer the chance to show up as a failure.
  restart();
  step();
}

}  // namespace
}  // namespace engine
