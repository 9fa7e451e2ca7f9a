#pragma once
// Root reads and searches every file whatever its permissions say. While an ObeyFilePermissions lives,
// the calling thread is bound by them as an employee is: the two capabilities that override them leave
// its effective set (they stay permitted, and come back when the object goes). For a user other than
// root it changes nothing: he is bound already.
class ObeyFilePermissions {
public:
    ObeyFilePermissions();
    ~ObeyFilePermissions();
    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

private:
    bool lowered_ = false;
};
