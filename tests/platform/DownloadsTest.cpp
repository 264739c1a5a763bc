/*
 * Runs the asset manager's downloads from the offer of a folder to the unpacked files and the
 * recorded versions, with a loopback server and a Java side that supplies the document folder. An
 * offer either answers at once or opens a download, which runs in the background, moves on as
 * notifications are delivered, and has to be closed before another folder can start. The manager's
 * state is static and shared by the tests, so a test that opens a download also closes it.
 * Requests seen by the server and the versions file show what was fetched and what was kept.
 */
#include "platform/downloads/MD5.h"
#include "platform/downloads/RemoteDownloader.h"
#include "platform/downloads/SlotEngineAssetManager.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/support/Inbox.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Zip.h"

namespace {

using quorvel::AssetRecord;
using quorvel::AssetStatus;
using support::ReadFile;
using support::WriteFile;
using Manager = quorvel::SlotEngineAssetManager;
using Server = support::LoopbackServer;

std::string Digest(const std::string& bytes) {
    // The temporary folder lives until the end of this statement, so the file is there while it is
    // read, and the result is in its string before the folder goes.
    return MD5().digestFile(support::TempFolder().Write("file", bytes));
}

// Leaves the status to the server, which then honours a byte range.
Server::Answer File(const std::string& bytes) {
    // Captures by copy, as the answer runs later on a server thread, when the caller's bytes may
    // be gone.
    return [=](const auto&, auto& response) { response.set_content(bytes, "application/zip"); };
}

engine::Array Records(const std::vector<AssetRecord>& assets) {
    engine::Array records;
    for (const auto& asset : assets) records.Add(asset.ToDictionary());
    return records;
}

TEST(Md5, GivesTheKnownDigests) {
    // MD5 appends one byte and an 8-byte length to the data: 55 + 1 + 8 fills one 64-byte block
    // exactly, while 56 bytes need a second. The last case has the high bit set in every byte.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(1024, '\xFF'), "9a8918b11878da506f761bc1c9c4ce17"},
    };
    for (const auto& [bytes, digest] : cases) EXPECT_EQ(Digest(bytes), digest) << bytes.size();
}

class Downloads : public testing::Test {
protected:
    // The digest is that of zip_, so the checksum fits just when the server sends zip_. Tests that
    // serve something else replace md5checksum.
    AssetRecord Asset(const std::string& name, const char* version = "1") const {
        return {name, server_.Url() + "/" + name, Digest(zip_), version};
    }
    static AssetStatus Offer(const std::string& folder, const std::vector<AssetRecord>& assets) {
        return Manager::DownloadAndExtractToFolder(folder, Records(assets), true);
    }
    // Waits for the open download and closes it, as a machine's icon does.
    AssetStatus Finish() {
        EXPECT_TRUE(support::DeliverUntil([] { return Manager::getCurrentStatus() != AssetStatus::Downloading; }));
        // Status and progress are read before the close, which ends the download they belong to.
        const AssetStatus status = Manager::getCurrentStatus();
        lastProgress_ = Manager::getCurrentProgress();
        status == AssetStatus::Completed ? Manager::CloseCurrentDownloadAndExtract()
                                         : Manager::CloseFailedDownloadAndExtract();
        return status;
    }
    AssetStatus Download(const std::vector<AssetRecord>& assets) {
        const AssetStatus status = Offer("cats", assets);
        // Answers such as UpToDate or Failed opened nothing, so there is nothing to wait for or
        // close.
        return status == AssetStatus::Downloading ? Finish() : status;
    }
    // Joins path and Range header with a space after each request: a plain one gives "/a ", a
    // resumed one "/abytes=100- ".
    std::string Asked() {
        std::string asked;
        for (const auto& request : server_.Requests()) asked += request.path + request.get_header_value("Range") + " ";
        return asked;
    }
    std::string VersionsFile() const { return java_.Document("SlotsAssetVersions.json"); }
    bool Exists(const char* name) const { return std::filesystem::exists(java_.Document(name)); }

    support::JavaSide java_;
    Server server_;
    const std::string art_ = std::string(100'000, 'a');
    // Must stay below art_, which its initializer reads.
    const std::string zip_ = support::ZipBytes({{"art", art_}});
    float lastProgress_ = 0;
};

TEST_F(Downloads, UnpackEveryArchiveThenRecordAndDeleteIt) {
    // An unreadable versions file counts as no versions, so all four archives are fetched and the
    // file is written anew.
    WriteFile(VersionsFile(), "{damaged");
    server_.AnswerWith({File(zip_)});
    const std::vector assets{Asset("a"), Asset("b", "1.1"), Asset("c"), Asset("d", "2")};
    EXPECT_EQ(Download(assets), AssetStatus::Completed);
    EXPECT_EQ(lastProgress_, 100);
    EXPECT_TRUE(ReadFile(java_.Document("cats/art")) == art_);
    EXPECT_FALSE(Exists("a") || Exists("d"));
    // Versions are kept as numbers, in the order of the offered assets.
    EXPECT_EQ(ReadFile(VersionsFile()), R"({"cats":[1.000000,1.100000,1.000000,2.000000]})");

    // The same list again causes no request, so the four below are still those of the first round.
    EXPECT_EQ(Download(assets), AssetStatus::UpToDate);
    EXPECT_EQ(Asked(), "/a /b /c /d ");
    Manager::ForgetFolder("cats");
    EXPECT_EQ(Download(assets), AssetStatus::Completed);
}

TEST_F(Downloads, FetchOnlyWhatIsNewerOneFolderAtATime) {
    WriteFile(VersionsFile(), R"({"cats":[2,2,2],"dogs":[1,1]})");
    server_.AnswerWith({File(zip_)});
    server_.Hold(true);
    // Versions are compared by position with the recorded 2, 2, 2: 1 is lower, 2.5 is newer, 2 is
    // the same, and the fourth has no record. So the second and the fourth are fetched.
    const std::vector assets{Asset("lower"), Asset("newer", "2.5"), Asset("same", "2"), Asset("extra")};
    EXPECT_EQ(Offer("cats", assets), AssetStatus::Downloading);
    // Offering the open folder again just reports it and starts no second download.
    EXPECT_EQ(Offer("cats", assets), AssetStatus::Downloading);
    EXPECT_EQ(Offer("dogs", {Asset("bone")}), AssetStatus::UpToDate);
    // This one is newer than the recorded 1, but has to wait while the other folder is open. It is
    // not queued either, as the server never sees a request for it.
    EXPECT_EQ(Offer("dogs", {Asset("bone", "2")}), AssetStatus::Waiting);
    server_.Hold(false);
    EXPECT_EQ(Finish(), AssetStatus::Completed);
    EXPECT_EQ(Asked(), "/newer /extra ");
}

TEST_F(Downloads, ResumeWhereTheyWereCutOffAndStartOverWhenThatFails) {
    // CutOff sends size / 2 bytes, so a resumed request asks for everything from that offset on.
    const std::string resumed = "bytes=" + std::to_string(zip_.size() / 2) + "- ";
    const auto cutOff = Server::CutOff(zip_);
    const auto ignoreRange = [this](const httplib::Request& request, httplib::Response& response) {
        // With the parsed ranges gone, httplib sends the whole body although a part was asked for.
        const_cast<httplib::Request&>(request).ranges.clear();
        File(zip_)(request, response);
    };
    // The first resume gets a whole file and fails, so the next request starts from byte 0. That
    // one is cut off too, and its resume gets the proper range.
    server_.AnswerWith({cutOff, ignoreRange, cutOff, File(zip_)});
    EXPECT_EQ(Download({Asset("a")}), AssetStatus::Completed);
    EXPECT_EQ(Asked(), "/a /a" + resumed + "/a /a" + resumed);
    EXPECT_TRUE(ReadFile(java_.Document("cats/art")) == art_);
}

TEST_F(Downloads, SurviveThreeMismatchesOfEachArchive) {
    const auto wrong = Server::Reply("not found", 404);
    // The fourth try succeeds for both archives, so the count of mismatches starts again with the
    // second one. A fourth mismatch would be a failure, as the next test shows.
    server_.AnswerWith({wrong, wrong, wrong, File(zip_), wrong, wrong, wrong, File(zip_)});
    EXPECT_EQ(Download({Asset("a"), Asset("b")}), AssetStatus::Completed);
}

TEST_F(Downloads, FailWithNothingRecorded) {
    const std::string zeros(1 << 20, '\0');
    // A megabyte of zeros packs into very little, and its digest is set to fit below, so it is the
    // unpacking that refuses it.
    const std::string bomb = support::ZipBytes({{.name = "zeros", .content = zeros, .squeezed = true}});
    server_.AnswerWith({[&bomb](const httplib::Request& request, httplib::Response& response) {
        File(request.path == "/bomb" ? bomb : "no zip")(request, response);
    }});
    AssetRecord corrupt = Asset("corrupt");
    // Fits what the server sends, so the archive passes the checksum and fails at unpacking.
    corrupt.md5checksum = Digest("no zip");
    AssetRecord refused = Asset("bomb");
    refused.md5checksum = Digest(bomb);
    AssetRecord unreachable = Asset("unreachable");
    unreachable.url = support::kDeadUrl;
    AssetRecord local = Asset("local");
    // The local file exists and has the right digest, so its failure comes from the file URL.
    WriteFile(java_.Document("private"), zip_);
    local.url = "file://" + java_.Document("private");

    const support::LogWatcher log;
    for (const auto& asset : {Asset("mismatch"), corrupt, refused, unreachable, local}) {
        EXPECT_EQ(Download({asset}), AssetStatus::Failed) << asset.fileName;
        EXPECT_EQ(ReadFile(VersionsFile()), "{}");
    }
    // A wrong checksum is tried four times. An archive that passes it but does not unpack is not
    // fetched again.
    EXPECT_EQ(Asked(), "/mismatch /mismatch /mismatch /mismatch /corrupt /bomb ");
    // 7 is curl's code for a refused connection. The four are the tries of the unreachable
    // address.
    EXPECT_EQ(log.Count("curl_retval:[7]"), 4);
    EXPECT_FALSE(Exists("mismatch") || Exists("corrupt") || Exists("bomb") || Exists("cats"));
}

TEST_F(Downloads, RefuseNamesThatAreNotPlain) {
    // A real archive lies under one of the refused names, so the refusal cannot come from a
    // missing file.
    WriteFile(java_.Document("sub/kept"), zip_);
    for (const char* name : {"", ".", "..", "../out", "sub/kept", "sub\\kept"}) {
        EXPECT_EQ(Offer(name, {Asset("a")}), AssetStatus::Failed) << name;
        // One bad name fails the whole offer, and the good asset beside it is not fetched either.
        EXPECT_EQ(Offer("cats", {Asset("a"), Asset(name)}), AssetStatus::Failed) << name;
        Manager::ExtractDirectly("cats", Records({Asset(name)}));
        EXPECT_EQ(Manager::getCurrentStatus(), AssetStatus::Idle);
    }
    EXPECT_EQ(Asked(), "");
    EXPECT_TRUE(Exists("sub/kept") && !Exists("cats"));
    EXPECT_EQ(ReadFile(VersionsFile()), "{}");
}

TEST_F(Downloads, PackagedArchivesThatDoNotUnpackAreRecordedAsVersionZero) {
    WriteFile(java_.Document("broken"), "no zip");
    WriteFile(java_.Document("good"), zip_);
    Manager::ExtractDirectly("cats", Records({Asset("broken", "3"), Asset("good", "3"), Asset("missing", "3")}));
    // Entries keep their positions, so a failed archive holds its place with 0, which is lower
    // than an offered version 1 and lets a later offer fetch it.
    EXPECT_EQ(ReadFile(VersionsFile()), R"({"cats":[0.000000,3.000000,0.000000]})");
    EXPECT_TRUE(Exists("cats/art") && !Exists("good") && !Exists("broken"));
}

TEST_F(Downloads, PackagedArchivesUnpackedAgainStandForNoVersionUntilTheyAreDone) {
    WriteFile(java_.Document("good"), zip_);
    Manager::ExtractDirectly("cats", Records({Asset("good", "3")}));
    std::vector<std::string> recordedWhileUnpacking;
    // Reads the versions file at the moment the unpacker logs its entry count, which is before the
    // archive is done.
    const support::LogWatcher watcher([&](std::string_view line) {
        if (line.find("entries in the zip file") != std::string_view::npos) {
            recordedWhileUnpacking.push_back(ReadFile(VersionsFile()));
        }
        return false;
    });
    // Written again because the first extraction deleted it.
    WriteFile(java_.Document("good"), zip_);
    Manager::ExtractDirectly("cats", Records({Asset("good", "2")}));
    // The old 3 is gone before files are replaced, so an interrupted run cannot leave it standing
    // for a mixed folder. The lower 2 is then recorded, as packaged archives are not compared with
    // the record.
    EXPECT_EQ(recordedWhileUnpacking, std::vector<std::string>{"{}"});
    EXPECT_EQ(ReadFile(VersionsFile()), R"({"cats":[2.000000]})");
}

TEST_F(Downloads, OnceAbandonedDoNotDisturbTheNext) {
    const support::LogWatcher log;
    server_.AnswerWith({File(zip_)});
    Offer("dogs", {Asset("reported")});
    ASSERT_TRUE(support::WaitUntil([&] { return log.Saw("retval [2]"); }));
    // Closed after the worker has logged its result, but before the test delivers notifications.
    Manager::CloseFailedDownloadAndExtract();

    server_.Hold(true);
    Offer("dogs", {Asset("running")});
    // Closed while the server still holds its answer, so this worker ends during the next
    // download.
    Manager::CloseFailedDownloadAndExtract();
    Offer("cats", {Asset("a")});
    support::DeliverNotifications();
    EXPECT_EQ(Manager::getCurrentStatus(), AssetStatus::Downloading);

    server_.Hold(false);
    EXPECT_EQ(Finish(), AssetStatus::Completed);
    // Waits for the abandoned workers too, so that a record written late for "dogs" would show up
    // below.
    ASSERT_TRUE(support::WaitUntil([&] { return log.Count("retval [2]") == 3; }));
    EXPECT_EQ(ReadFile(VersionsFile()), R"({"cats":[1.000000]})");
}

TEST_F(Downloads, GoOnAfterAPause) {
    const support::LogWatcher log;
    server_.AnswerWith({File(zip_)});
    const auto downloader = engine::MakeRef<quorvel::RemoteDownloader>(nullptr);
    downloader->PauseDownload();
    downloader->StartDownload(server_.Url(), java_.Document("paused"));
    // Progress moves with the data that arrives, even while the pause keeps it out of the file.
    ASSERT_TRUE(support::WaitUntil([&] { return downloader->getProgress() > 0; }));
    EXPECT_EQ(ReadFile(java_.Document("paused")).size(), 0U);

    downloader->ResumeDownload();
    ASSERT_TRUE(support::WaitUntil([&] { return log.Saw("retval ["); }));
    EXPECT_TRUE(ReadFile(java_.Document("paused")) == zip_);
}

}  // namespace
