-- What the plug-ins' in-memory copies follow, kept by triggers: the change counter of the staff records
-- (any change of personnel_file raises it) and the log of arrivals and departures in presence.
-- Load after roles.sql, as a database administrator.
USE qevk_oa;

GRANT TRIGGER ON qevk_oa.personnel_file TO 'orvanta_owner'@'localhost';
GRANT TRIGGER ON qevk_oa.presence TO 'orvanta_owner'@'localhost';

CREATE DEFINER = 'orvanta_owner'@'localhost' TRIGGER personnel_file_added AFTER INSERT ON personnel_file
  FOR EACH ROW UPDATE change_counters SET version = version + 1 WHERE table_name = 'personnel_file';
CREATE DEFINER = 'orvanta_owner'@'localhost' TRIGGER personnel_file_changed AFTER UPDATE ON personnel_file
  FOR EACH ROW UPDATE change_counters SET version = version + 1 WHERE table_name = 'personnel_file';
CREATE DEFINER = 'orvanta_owner'@'localhost' TRIGGER personnel_file_removed AFTER DELETE ON personnel_file
  FOR EACH ROW UPDATE change_counters SET version = version + 1 WHERE table_name = 'personnel_file';

CREATE DEFINER = 'orvanta_owner'@'localhost' TRIGGER presence_arrived AFTER INSERT ON presence
  FOR EACH ROW INSERT INTO presence_changes (account, since) VALUES (NEW.account, NEW.since);
CREATE DEFINER = 'orvanta_owner'@'localhost' TRIGGER presence_left AFTER DELETE ON presence
  FOR EACH ROW INSERT INTO presence_changes (account, since) VALUES (OLD.account, NULL);

DELIMITER $$
-- A new login time for the same account is an arrival again; a changed account leaves and arrives.
CREATE DEFINER = 'orvanta_owner'@'localhost' TRIGGER presence_changed AFTER UPDATE ON presence
  FOR EACH ROW
BEGIN
  IF NOT (NEW.account <=> OLD.account) THEN
    INSERT INTO presence_changes (account, since) VALUES (OLD.account, NULL), (NEW.account, NEW.since);
  ELSEIF NOT (NEW.since <=> OLD.since) THEN
    INSERT INTO presence_changes (account, since) VALUES (NEW.account, NEW.since);
  END IF;
END$$
DELIMITER ;

GRANT SELECT ON qevk_oa.change_counters TO orvanta_application;
GRANT SELECT ON qevk_oa.presence_changes TO orvanta_application;
GRANT SELECT, DELETE ON qevk_oa.presence_changes TO orvanta_message_server;
