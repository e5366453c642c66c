#pragma once

#include <string>

// A social-network user as the social login glue hands it on.
struct User {
    std::string Id;
    std::string Name;
    std::string Surname;
    std::string AvatarUrl;

    User(std::string id, std::string name, std::string surname, std::string avatarUrl)
        : Id(std::move(id)),
          Name(std::move(name)),
          Surname(std::move(surname)),
          AvatarUrl(std::move(avatarUrl)) {}
};
