// A small X session manager for the tests: it listens where SESSION_MANAGER
// points, lets clients register, and on the command "end" (a line on its
// standard input) ends the session as a desktop does at log-off: every
// client is told to save itself with shutdown and any interaction allowed,
// and each one that reports the save done is told to die. It reports what
// the clients do, one line each on its standard output:
//   listening NETWORK-IDS     (first; the value for SESSION_MANAGER)
//   registered
//   interact-request          (a client wants to ask the user; it is allowed)
//   save-yourself-done 1|0    (0: the client asks to cancel the shutdown)
//   closed                    (the client closed its connection itself)
//   lost                      (the connection broke without being closed)
// It ends when its standard input ends.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Client {
    IceConn ice = nullptr;
    SmsConn sms = nullptr;
    bool registered = false;
    bool closed = false;
};

std::vector<Client *> clients;

void report(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

Client *clientOf(SmPointer data) { return static_cast<Client *>(data); }

Status registerClient(SmsConn sms, SmPointer data, char *previousId)
{
    char *id = previousId ? previousId : SmsGenerateClientID(sms);
    SmsRegisterClientReply(sms, id);
    clientOf(data)->registered = true;
    report("registered");
    return 1;
}

void interactRequest(SmsConn sms, SmPointer, int)
{
    report("interact-request");
    SmsInteract(sms);
}

void interactDone(SmsConn, SmPointer, Bool) {}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void saveYourselfPhase2Request(SmsConn sms, SmPointer) { SmsSaveYourselfPhase2(sms); }

void saveYourselfDone(SmsConn sms, SmPointer, Bool success)
{
    report(success ? "save-yourself-done 1" : "save-yourself-done 0");
    SmsDie(sms);
}

void closeConnection(SmsConn, SmPointer data, int count, char **reasons)
{
    clientOf(data)->closed = true;
    SmFreeReasons(count, reasons);
    report("closed");
}

void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn sms, SmPointer) { SmsReturnProperties(sms, 0, nullptr); }

Status newClient(SmsConn sms, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    Client *client = nullptr;
    for (Client *candidate : clients)
        if (candidate->ice == SmsGetIceConnection(sms))
            client = candidate;
    if (!client)
        return 0;
    client->sms = sms;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client = {registerClient, client};
    callbacks->interact_request = {interactRequest, client};
    callbacks->interact_done = {interactDone, client};
    callbacks->save_yourself_request = {saveYourselfRequest, client};
    callbacks->save_yourself_phase2_request = {saveYourselfPhase2Request, client};
    callbacks->save_yourself_done = {saveYourselfDone, client};
    callbacks->close_connection = {closeConnection, client};
    callbacks->set_properties = {setProperties, client};
    callbacks->delete_properties = {deleteProperties, client};
    callbacks->get_properties = {getProperties, client};
    return 1;
}

// ICE also listens on TCP; only clients on this machine's local sockets are
// let in.
Bool localOnly(char *host)
{
    const std::string name = host ? host : "";
    return name.rfind("local/", 0) == 0 || name.rfind("unix/", 0) == 0;
}

// A broken connection is handled where IceProcessMessages reports it; the
// default handler would end the whole program.
void ignoreIoError(IceConn) {}

void endSession()
{
    for (Client *client : clients)
        if (client->registered && !client->closed)
            SmsSaveYourself(client->sms, SmSaveBoth, True, SmInteractStyleAny, False);
}

}  // namespace

int main()
{
    char error[256] = "";
    if (!SmsInitialize("vychislon-tests", "1.0", newClient, nullptr, localOnly, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    IceSetIOErrorHandler(ignoreIoError);
    int listenCount = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    for (int i = 0; i < listenCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], localOnly);
    char *address = IceComposeNetworkIdList(listenCount, listeners);
    report(std::string("listening ") + address);
    std::free(address);

    std::string command;
    for (;;) {
        std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < listenCount; ++i)
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (Client *client : clients)
            watched.push_back({client->ice ? IceConnectionNumber(client->ice) : -1, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;

        if (watched[0].revents) {
            char chunk[64];
            const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (got <= 0)
                break;
            command.append(chunk, static_cast<std::size_t>(got));
            for (std::size_t end; (end = command.find('\n')) != std::string::npos; command.erase(0, end + 1))
                if (command.compare(0, end, "end") == 0)
                    endSession();
        }
        for (int i = 0; i < listenCount; ++i) {
            if (!watched[static_cast<std::size_t>(1 + i)].revents)
                continue;
            IceAcceptStatus status;
            clients.push_back(new Client);
            clients.back()->ice = IceAcceptConnection(listeners[i], &status);
            if (!clients.back()->ice) {
                delete clients.back();
                clients.pop_back();
            }
        }
        const std::size_t first = 1 + static_cast<std::size_t>(listenCount);
        for (std::size_t i = first; i < watched.size(); ++i) {
            Client *client = clients[i - first];
            if (!watched[i].revents || !client->ice)
                continue;
            if (IceProcessMessages(client->ice, nullptr, nullptr) == IceProcessMessagesIOError) {
                if (!client->closed)
                    report("lost");
                if (client->sms)
                    SmsCleanUp(client->sms);
                IceSetShutdownNegotiation(client->ice, False);
                IceCloseConnection(client->ice);
                client->ice = nullptr;
            }
        }
    }
    IceFreeListenObjs(listenCount, listeners);
    return 0;
}
