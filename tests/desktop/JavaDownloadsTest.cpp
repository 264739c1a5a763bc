/*
 * Downloads icons, ads, texts and files through the game's adapters from a server in the same
 * process, over a network that can make requests fail. Serve puts a file in the served folder and
 * gives its address; DownloadIcons asks for such addresses and waits. Notes of finished pictures
 * arrive on another thread, where the handler from Observe adds them to pictures_ under mutex_ for
 * DownloadIcons to take.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "engine/core/NotificationCenter.h"
#include "platform/bridges/MiscAdapter.h"
#include "server/GameServer.h"
#include "tests/support/JavaSide.h"
#include "tests/support/NotificationWatcher.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/Wait.h"

namespace {

using namespace support;
using tessaly::MiscAdapter;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

class JavaDownloads : public testing::Test {
protected:
    JavaDownloads() { network_.LeadTo(server_.Port()); }

    // Runs while server_ is being initialised, so it may use only members declared before that
    // one, here served_. The last.png it writes ends the wait in DownloadIcons.
    server::ServerOptions ServeFolder() const {
        served_.Write("assets/last.png", "last");
        server::ServerOptions options;
        options.servedFolder = served_.Path();
        options.dataFolder = served_ / "database";
        return options;
    }

    std::string Serve(const std::string& name, const std::string& content) const {
        served_.Write("assets/" + name, content);
        return network_.Url() + "/assets/" + name;
    }

    // Gives "name=content" for each picture reported. They come in order, so one more icon marks the end.
    Texts DownloadIcons(Texts urls, const std::string& version) {
        urls.push_back(network_.Url() + "/assets/last.png");
        engine::Array addresses;
        engine::Array versions;
        for (const std::string& url : urls) {
            addresses.Add(engine::MakeRef<engine::String>(url));
            // Compares addresses, not text, so the marker keeps version 1 even when a test passes
            // a version that must fail.
            versions.Add(engine::MakeRef<engine::String>(&url == &urls.back() ? "1" : version));
        }
        MiscAdapter::GetInstance().DownloadSlotImages(addresses, versions);

        EXPECT_TRUE(WaitUntil([this] {
            const std::lock_guard lock(mutex_);
            return std::erase(pictures_, "last.png=last") > 0;
        }));
        return std::exchange(pictures_, {});
    }

    engine::NotificationCenter::Subscription Observe(const char* name) {
        // The file is read as its note comes, so a.png holding "old" is recorded as "a.png=old"
        // even if it is replaced later.
        const auto note = [this, gameThread = std::this_thread::get_id()](engine::Object* data) {
            EXPECT_NE(std::this_thread::get_id(), gameThread);
            const std::filesystem::path file = engine::TextOf(data);
            const std::lock_guard lock(mutex_);
            pictures_.push_back(file.filename().string() + "=" + ReadFile(file));
        };
        return engine::NotificationCenter::GetInstance().Observe(name, note);
    }

    JavaSide java_;
    TempFolder served_;
    server::GameServer server_{ServeFolder()};
    TestNetwork network_;
    std::mutex mutex_;
    Texts pictures_;
    // Declared last, so the subscriptions are destroyed before the list and mutex that their
    // handler uses.
    engine::NotificationCenter::Subscription icons_ = Observe("GotSlotIconImage");
    engine::NotificationCenter::Subscription ads_ = Observe("GotNewAdImage");
};

TEST_F(JavaDownloads, FetchEachVersionOfAnIconOnce) {
    EXPECT_THAT(DownloadIcons({Serve("a.png", "old"), Serve("b.png", "bee")}, "1"),
                ElementsAre("a.png=old", "b.png=bee"));
    const std::string url = Serve("a.png", "new");
    // The version is unchanged, so the kept copy is reported though the server now has "new". Only
    // 1.1 fetches again, which makes two requests for a.png, not three.
    EXPECT_THAT(DownloadIcons({url}, "1"), ElementsAre("a.png=old"));
    EXPECT_THAT(DownloadIcons({url}, "1.1"), ElementsAre("a.png=new"));
    EXPECT_EQ(network_.Requests("a.png").size(), 2u);
}

TEST_F(JavaDownloads, NeitherReportNorKeepAnIconThatFailed) {
    const std::string url = Serve("a.png", "whole picture");
    for (const auto fault : {TestNetwork::Fault::Refuse, TestNetwork::Fault::Status500, TestNetwork::Fault::CutOff}) {
        network_.FailNext(fault, "a.png", 10);
        EXPECT_THAT(DownloadIcons({url}, "1"), ElementsAre());
    }
    network_.SetFaults({});
    EXPECT_THAT(DownloadIcons({url}, "/../../../escaped"), ElementsAre());
    // a.png does exist behind the file address, so following it would add a second entry. A part
    // kept from the cut-off download would show here too, as version 1 is asked for again.
    EXPECT_THAT(DownloadIcons({url + ".missing", "file://" + served_ / "assets/a.png", "junk", url}, "1"),
                ElementsAre("a.png=whole picture"));
}

TEST_F(JavaDownloads, BringAdsTextsAndFiles) {
    NotificationWatcher watcher{"kGetAdDataNotification"};
    MiscAdapter::GetInstance().HttpRequest(Serve("ads.txt", "café"), "kGetAdDataNotification");
    MiscAdapter::GetInstance().LoadAdImageInBackground(Serve("banner.png", "ad"), "quillgate");
    // With no icons asked for, only the marker follows the ad, and its arrival ends the wait for
    // both.
    EXPECT_THAT(DownloadIcons({}, "1"), ElementsAre("quillgate.png=ad"));
    EXPECT_THAT(watcher.Deliver(), ElementsAre("kGetAdDataNotification=café"));

    tessaly::TSYFileSaverAdapter::SaveFileContentFromURL(Serve("notes.txt", "notes"), "saved.txt");
    // Read without waiting, so the call must have saved the file before it returned.
    EXPECT_EQ(ReadFile(java_.Document("saved.txt")), "notes");
}

}  // namespace
