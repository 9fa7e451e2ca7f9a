-- Upgrade 1: what the plug-ins' in-memory copies follow, kept by triggers: the change counter of the
-- staff records (any change of personnel_file raises it) and the log of arrivals and departures in
-- presence. Also the schema's version, which every upgrade raises as its last step.
-- Runs against the first release's schema, as a database administrator (orvanta-database upgrade, or
-- load-order for a new database). Safe to run again after a failure part way.
USE qevk_oa;

-- The number of the last upgrade applied (0 for a database created before this table existed).
CREATE TABLE IF NOT EXISTS schema_version (
  id TINYINT NOT NULL DEFAULT 1,
  version INT NOT NULL,
  PRIMARY KEY (id),
  CONSTRAINT schema_version_one_row CHECK (id = 1)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
INSERT IGNORE INTO schema_version (id, version) VALUES (1, 0);

-- A counter for each table that plug-ins keep a copy of in memory, raised by every change of the table's
-- rows: one primary-key read tells whether a copy is current.
CREATE TABLE IF NOT EXISTS change_counters (
  table_name VARCHAR(64) NOT NULL,
  version BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (table_name)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
INSERT IGNORE INTO change_counters (table_name) VALUES ('personnel_file');

-- Who came on line and who left, in order: the assistant plug-in follows the online list from here
-- instead of reading presence whole on every refresh. `since` is the login time of an arrival and NULL
-- for a departure. The message servers remove rows older than a day.
CREATE TABLE IF NOT EXISTS presence_changes (
  seq BIGINT NOT NULL AUTO_INCREMENT,
  account VARCHAR(32) NOT NULL,
  since DATETIME(3) NULL,
  changed DATETIME(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),
  PRIMARY KEY (seq),
  KEY presence_changes_changed (changed)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

GRANT TRIGGER ON qevk_oa.personnel_file TO 'orvanta_owner'@'localhost';
GRANT TRIGGER ON qevk_oa.presence TO 'orvanta_owner'@'localhost';

CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' TRIGGER personnel_file_added AFTER INSERT ON personnel_file
  FOR EACH ROW UPDATE change_counters SET version = version + 1 WHERE table_name = 'personnel_file';
CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' TRIGGER personnel_file_changed AFTER UPDATE ON personnel_file
  FOR EACH ROW UPDATE change_counters SET version = version + 1 WHERE table_name = 'personnel_file';
CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' TRIGGER personnel_file_removed AFTER DELETE ON personnel_file
  FOR EACH ROW UPDATE change_counters SET version = version + 1 WHERE table_name = 'personnel_file';

CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' TRIGGER presence_arrived AFTER INSERT ON presence
  FOR EACH ROW INSERT INTO presence_changes (account, since) VALUES (NEW.account, NEW.since);
CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' TRIGGER presence_left AFTER DELETE ON presence
  FOR EACH ROW INSERT INTO presence_changes (account, since) VALUES (OLD.account, NULL);

DELIMITER $$
-- A new login time for the same account is an arrival again; a changed account leaves and arrives.
CREATE OR REPLACE DEFINER = 'orvanta_owner'@'localhost' TRIGGER presence_changed AFTER UPDATE ON presence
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

UPDATE schema_version SET version = 1 WHERE id = 1 AND version < 1;
