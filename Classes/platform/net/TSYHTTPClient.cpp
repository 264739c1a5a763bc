/*
 * Sends one form body to a URL with libcurl on a worker thread and posts the reply under the
 * caller's reply name. SendDataToServer puts the address, agent and reply name in a client, and
 * the worker runs MethodForThread with the body. Both the response and the text for a failed
 * transfer take the same way out, as one notification.
 */
#include "platform/net/TSYHTTPClient.h"

#include <utility>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Threads/Thread.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "platform/net/CurlHandle.h"

namespace tessaly {

engine::Ref<TSYHTTPClient> TSYHTTPClient::SendDataToServer(std::string url, std::string userAgent, std::string body,
                                                           std::string replyName) {
    auto client = engine::MakeRef<TSYHTTPClient>(std::move(url), std::move(userAgent), std::move(replyName));
    system_util::StartWorker(client.get(), &TSYHTTPClient::MethodForThread, std::move(body));
    return client;
}

engine::Ref<TSYHTTPClient> TSYHTTPClient::SendDataToServer(std::string url, std::string body, std::string replyName) {
    return SendDataToServer(std::move(url), "", std::move(body), std::move(replyName));
}

TSYHTTPClient::TSYHTTPClient(std::string url, std::string userAgent, std::string replyName)
    : url_(std::move(url)), userAgent_(std::move(userAgent)), replyName_(std::move(replyName)) {}

// libcurl calls this for each piece of the response, and a return value other than the piece's
// size makes it abort the transfer.
std::size_t TSYHTTPClient::writefunc(const char* data, std::size_t size, std::size_t count, void* reply) {
    static_cast<std::string*>(reply)->append(data, size * count);
    return size * count;
}

void TSYHTTPClient::MethodForThread(std::string body) {
    engine::Log("Thread started/n");
    networking::CurlHandle curl;
    if (!curl) return;

    std::string reply;
    // CURLOPT_POSTFIELDS keeps the pointer without copying, so `body` must outlive Perform. No
    // size is set, so libcurl measures the text up to its first NUL.
    curl.Set(CURLOPT_URL, url_.c_str())
        .Set(CURLOPT_POSTFIELDS, body.data())
        .Set(CURLOPT_WRITEFUNCTION, &TSYHTTPClient::writefunc)
        .Set(CURLOPT_WRITEDATA, &reply);
    if (!userAgent_.empty()) curl.Set(CURLOPT_USERAGENT, userAgent_.c_str());
    if (const CURLcode result = curl.Perform(); result != CURLE_OK) {
        engine::Log("curl_easy_perform() failed: %s\n", curl_easy_strerror(result));
        reply = "ERROR";
    }
    // The text is cut at its first NUL; without one, find gives npos and substr keeps it all.
    TSYNotificationCenter::sharedNotificationCenter().postNotification(
        replyName_, engine::MakeRef<engine::String>(reply.substr(0, reply.find('\0'))));
}

}  // namespace tessaly
