#pragma once

#include "server/crowd/Market.hpp"

#include <openssl/ssl.h>

#include <string>

/// Each family of steps is a file of its own, and so is each step that stands alone.
namespace Crowd {

/// The slow senders, the idle connections and the outsize lines.
void measureCrowd(SSL_CTX* tls, const Market& market, const std::string& board);
void measureTurnover(SSL_CTX* tls, const Market& market, const std::string& board);

/// Connections that ask for a home of 4 MB and never read the reply.
void measureUnread(SSL_CTX* tls, const Market& market, const std::string& board, const std::string& at);
/// Uploads the costliest home that the server takes, then has one address ask for it over and over without reading,
/// while another asks for the board.
void measureCostlyHome(SSL_CTX* tls, const Market& market, const std::string& board, const std::string& at);
/// Honest visits from 127.0.0.4, one after another, beside the steady readers.
void measureSteadyReaders(SSL_CTX* tls, const Market& market);

/// 64 connections of one address each send a header of empty fields that fills a request, and never end it.
void measureUnendedHeaders(SSL_CTX* tls, const Market& market, const std::string& board);
/// Eight addresses send such requests, ended, eight clients each, over and over.
void measureHeaderFlood(SSL_CTX* tls, const Market& market, const std::string& board);
/// A board request of 609,144 parameters, each a name of its own and none that the board takes, alone and beside one of
/// a single 4 MB parameter; then 16 clients on 8 addresses send it over and over.
void measureParameterFlood(SSL_CTX* tls, const Market& market, const std::string& board);

/// Eight addresses send a request that is refused at once, eight clients each, over and over: each costs its handshake.
void measureRefusedFlood(SSL_CTX* tls, const Market& market, const std::string& board);

void measureBoardFlood(SSL_CTX* tls, const Market& market);

/// Refreshes beside 400,000 live access tokens, and once they have all lapsed, on a server of its own.
void measureLapsedTokens(SSL_CTX* tls, const std::string& program);

/// Connections that announce a hello and send no more of it, alone and opened without pause beside outsize lines.
void measureAnnouncedHandshakes(SSL_CTX* tls, const Market& market, const std::string& board);

/// On a market grown to 28 MiB, a backup is asked for every second, alone and while 8 players trade as fast as they
/// can; each is checked for its integrity and for what was answered before it was asked for.
void measureBackupsUnderTrades(SSL_CTX* tls, const Market& market, const std::string& board);

} // namespace Crowd
