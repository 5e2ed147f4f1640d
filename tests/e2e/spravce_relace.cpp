// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The smallest X11 session manager (XSMP over ICE, libSM) for one client, as
// a desktop's would end its session at log-off, listening on the socket path
// it is given:
//   spravce_relace SOCKET
// Prints on standard output:
//   SESSION_MANAGER=<address>   once it listens
//   PRIHLASEN                   once the client has registered
//   ULOZENO <0|1>               the client's SaveYourselfDone and its success
//   ODPOJEN                     the client closed its connection
// and reads commands from standard input, one a line:
//   konec    SaveYourself (global and local, shutdown, any interaction), then
//            Die once the client is done
//   zrus     the same SaveYourself, then ShutdownCancelled once the client is
//            done, as when another client cancels the log-off ("ZRUSENO")
// Anything the client asks for (interaction) is noted as "INTERAKCE" and
// granted, as a session manager would show the client's question.
// It ends once its input is closed and no client is connected, or at SIGTERM,
// SIGINT or SIGHUP, and removes its socket either way.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

SmsConn Klient = nullptr;
IceConn Spojeni = nullptr;
bool KonecPozadovan = false;
bool ZruseniPozadovano = false;
// The signal handler's end of the pipe the main loop watches for signals.
int SignalZapis = -1;

void NaSignal(int)
{
    const int Puvodni = errno;
    const char Znak = 's';
    [[maybe_unused]] const ssize_t Zapsano = ::write(SignalZapis, &Znak, 1);
    errno = Puvodni;
}

// A client gone without closing its connection is a disconnection like any
// other, seen by IceProcessMessages, not a reason to exit on the spot.
void ChybaSpojeni(IceConn) {}

void Vypis(const char *Text)
{
    std::printf("%s\n", Text);
    std::fflush(stdout);
}

Status Registrace(SmsConn Pripojeni, SmPointer, char *PredchoziId)
{
    char *Id = SmsGenerateClientID(Pripojeni);
    std::string Nahradni = "1ravelka-test-klient";
    SmsRegisterClientReply(Pripojeni, Id != nullptr ? Id : Nahradni.data());
    std::free(Id);
    std::free(PredchoziId);
    Vypis("PRIHLASEN");
    return 1;
}

void ZadostOInterakci(SmsConn Pripojeni, SmPointer, int)
{
    Vypis("INTERAKCE");
    SmsInteract(Pripojeni);
}

void KonecInterakce(SmsConn, SmPointer, Bool) {}

void ZadostOUlozeni(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void ZadostOFazi2(SmsConn Pripojeni, SmPointer)
{
    SmsSaveYourselfPhase2(Pripojeni);
}

void UlozeniHotovo(SmsConn Pripojeni, SmPointer, Bool Uspech)
{
    std::printf("ULOZENO %d\n", Uspech != 0 ? 1 : 0);
    std::fflush(stdout);
    if (KonecPozadovan)
        SmsDie(Pripojeni);
    if (ZruseniPozadovano) {
        ZruseniPozadovano = false;
        SmsShutdownCancelled(Pripojeni);
        Vypis("ZRUSENO");
    }
}

void Odpojeni(SmsConn Pripojeni, SmPointer, int Pocet, char **Duvody)
{
    SmFreeReasons(Pocet, Duvody);
    Vypis("ODPOJEN");
    IceConn Ice = SmsGetIceConnection(Pripojeni);
    SmsCleanUp(Pripojeni);
    IceSetShutdownNegotiation(Ice, False);
    IceCloseConnection(Ice);
    Klient = nullptr;
    Spojeni = nullptr;
}

void NastaveniVlastnosti(SmsConn, SmPointer, int Pocet, SmProp **Vlastnosti)
{
    for (int I = 0; I < Pocet; ++I)
        SmFreeProperty(Vlastnosti[I]);
    std::free(Vlastnosti);
}

void SmazaniVlastnosti(SmsConn, SmPointer, int Pocet, char **Jmena)
{
    for (int I = 0; I < Pocet; ++I)
        std::free(Jmena[I]);
    std::free(Jmena);
}

void DotazNaVlastnosti(SmsConn Pripojeni, SmPointer)
{
    SmsReturnProperties(Pripojeni, 0, nullptr);
}

Status NovyKlient(SmsConn Pripojeni, SmPointer, unsigned long *Maska, SmsCallbacks *Obsluha, char **)
{
    Klient = Pripojeni;
    *Maska = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
             | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
             | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
             | SmsGetPropertiesProcMask;
    Obsluha->register_client.callback = Registrace;
    Obsluha->interact_request.callback = ZadostOInterakci;
    Obsluha->interact_done.callback = KonecInterakce;
    Obsluha->save_yourself_request.callback = ZadostOUlozeni;
    Obsluha->save_yourself_phase2_request.callback = ZadostOFazi2;
    Obsluha->save_yourself_done.callback = UlozeniHotovo;
    Obsluha->close_connection.callback = Odpojeni;
    Obsluha->set_properties.callback = NastaveniVlastnosti;
    Obsluha->delete_properties.callback = SmazaniVlastnosti;
    Obsluha->get_properties.callback = DotazNaVlastnosti;
    return 1;
}

// The client is on this machine, under this user: no ICE authentication.
Bool KazdyHostitel(char *)
{
    return True;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || argv[1][0] != '/') {
        std::fprintf(stderr, "usage: spravce_relace /SOCKET\n");
        return 2;
    }
    // An absolute path in place of the port: the socket goes there, not to
    // /tmp/.ICE-unix/<pid>, which may be another user's stale file that
    // cannot be removed, and the local transport's abstract name follows it.
    char *Soket = argv[1];
    std::array<int, 2> Roura{-1, -1};
    if (::pipe2(Roura.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("pipe2");
        return 1;
    }
    SignalZapis = Roura[1];
    struct sigaction Obsluha {};
    Obsluha.sa_handler = NaSignal;
    sigemptyset(&Obsluha.sa_mask);
    for (int Signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(Signal, &Obsluha, nullptr);
    // A write to a client gone is an I/O error of its connection.
    std::signal(SIGPIPE, SIG_IGN);
    IceSetIOErrorHandler(ChybaSpojeni);

    char Chyba[256] = "";
    if (SmsInitialize("ravelka-test", "1.0", NovyKlient, nullptr, KazdyHostitel, sizeof Chyba, Chyba) == 0) {
        std::fprintf(stderr, "SmsInitialize: %s\n", Chyba);
        return 1;
    }
    int PocetPosluchacu = 0;
    IceListenObj *Posluchaci = nullptr;
    if (IceListenForWellKnownConnections(Soket, &PocetPosluchacu, &Posluchaci, sizeof Chyba, Chyba) == 0) {
        std::fprintf(stderr, "IceListenForWellKnownConnections(%s): %s\n", Soket, Chyba);
        return 1;
    }
    // Only the local transport: nothing to reach over a network.
    std::vector<IceListenObj> Mistni;
    for (int I = 0; I < PocetPosluchacu; ++I) {
        IceSetHostBasedAuthProc(Posluchaci[I], KazdyHostitel);
        char *Id = IceGetListenConnectionString(Posluchaci[I]);
        if (Id != nullptr && std::strncmp(Id, "local/", 6) == 0)
            Mistni.push_back(Posluchaci[I]);
        std::free(Id);
    }
    if (Mistni.empty()) {
        std::fprintf(stderr, "no local ICE transport\n");
        IceFreeListenObjs(PocetPosluchacu, Posluchaci);
        return 1;
    }
    char *Adresa = IceComposeNetworkIdList(static_cast<int>(Mistni.size()), Mistni.data());
    std::printf("SESSION_MANAGER=%s\n", Adresa);
    std::fflush(stdout);
    std::free(Adresa);

    std::string Vstup;
    bool VstupOtevren = true;
    while (VstupOtevren || Spojeni != nullptr) {
        // What this round watches; an accepted connection is watched from the next.
        std::vector<pollfd> Sledovane{{Roura[0], POLLIN, 0}};
        for (IceListenObj Posluchac : Mistni)
            Sledovane.push_back({IceGetListenConnectionNumber(Posluchac), POLLIN, 0});
        IceConn SledovaneSpojeni = Spojeni;
        if (SledovaneSpojeni != nullptr)
            Sledovane.push_back({IceConnectionNumber(SledovaneSpojeni), POLLIN, 0});
        const bool SledovanVstup = VstupOtevren;
        if (SledovanVstup)
            Sledovane.push_back({STDIN_FILENO, POLLIN, 0});
        if (::poll(Sledovane.data(), Sledovane.size(), -1) < 0)
            continue;
        if ((Sledovane[0].revents & POLLIN) != 0)
            break;
        std::size_t K = 1;
        for (IceListenObj Posluchac : Mistni) {
            if ((Sledovane[K++].revents & POLLIN) == 0)
                continue;
            IceAcceptStatus Prijeti{};
            IceConn Nove = IceAcceptConnection(Posluchac, &Prijeti);
            if (Nove == nullptr)
                continue;
            // Until the connection is set up; then the SM protocol goes on it.
            IceConnectStatus Stav = IceConnectPending;
            while ((Stav = IceConnectionStatus(Nove)) == IceConnectPending)
                if (IceProcessMessages(Nove, nullptr, nullptr) == IceProcessMessagesIOError)
                    break;
            if (Stav == IceConnectAccepted)
                Spojeni = Nove;
            else
                IceCloseConnection(Nove);
        }
        if (SledovaneSpojeni != nullptr) {
            if ((Sledovane[K++].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && Spojeni == SledovaneSpojeni) {
                if (IceProcessMessages(Spojeni, nullptr, nullptr) == IceProcessMessagesIOError) {
                    Vypis("ODPOJEN");
                    if (Klient != nullptr)
                        SmsCleanUp(Klient);
                    IceSetShutdownNegotiation(Spojeni, False);
                    IceCloseConnection(Spojeni);
                    Klient = nullptr;
                    Spojeni = nullptr;
                }
            }
        }
        if (SledovanVstup && (Sledovane[K].revents & (POLLIN | POLLHUP)) != 0) {
            char Znak = 0;
            const ssize_t Precteno = ::read(STDIN_FILENO, &Znak, 1);
            if (Precteno <= 0) {
                VstupOtevren = false;
            } else if (Znak != '\n') {
                Vstup += Znak;
            } else {
                if ((Vstup == "konec" || Vstup == "zrus") && Klient != nullptr) {
                    KonecPozadovan = Vstup == "konec";
                    ZruseniPozadovano = Vstup == "zrus";
                    SmsSaveYourself(Klient, SmSaveBoth, True, SmInteractStyleAny, False);
                }
                Vstup.clear();
            }
        }
    }
    // Closing the listeners removes the socket file.
    IceFreeListenObjs(PocetPosluchacu, Posluchaci);
    return 0;
}
