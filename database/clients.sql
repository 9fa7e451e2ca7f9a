-- The changes of dll_客户.dll: registering and editing clients and recording follow-ups. Each checks the
-- caller's right (business.sql), checks the values and runs in one transaction. Load after business.sql.
USE qevk_oa;

DELIMITER $$

-- Refuses requirements that make no sense: an unknown deal type, a bedroom count out of range, a
-- negative budget or one whose upper limit lies below its lower one.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE check_client(IN p_name VARCHAR(64), IN p_deal_type VARCHAR(8),
    IN p_rooms INT, IN p_budget_min DECIMAL(12,2), IN p_budget_max DECIMAL(12,2))
  NO SQL SQL SECURITY DEFINER
BEGIN
  IF TRIM(COALESCE(p_name, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '请填写客户姓名。';
  END IF;
  IF CHAR_LENGTH(p_name) > 32 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '客户姓名不能超过32个字。';
  END IF;
  IF p_deal_type IS NULL OR p_deal_type NOT IN ('买', '租') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '交易类型只能是“买”或“租”。';
  END IF;
  IF p_rooms IS NULL OR p_rooms < 0 OR p_rooms > 20 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '居室数应在0到20之间。';
  END IF;
  IF p_budget_min IS NULL OR p_budget_max IS NULL OR p_budget_min < 0 OR p_budget_max < 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '预算不能为负数。';
  END IF;
  IF p_budget_max > 0 AND p_budget_max < p_budget_min THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '预算上限不能低于下限。';
  END IF;
END$$

-- Registers a client of the caller (客户登记).
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE client_register(IN p_token VARCHAR(128),
    IN p_name VARCHAR(64), IN p_phone VARCHAR(32), IN p_deal_type VARCHAR(8), IN p_district VARCHAR(32),
    IN p_rooms INT, IN p_budget_min DECIMAL(12,2), IN p_budget_max DECIMAL(12,2), IN p_wish VARCHAR(200))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'dll_客户.dll', '外部接口_客户_登记', '客户登记', v_account);
  CALL check_client(p_name, p_deal_type, p_rooms, p_budget_min, p_budget_max);
  START TRANSACTION;
  INSERT INTO clients (name, phone, deal_type, district, rooms, budget_min, budget_max, wish, agent)
    VALUES (TRIM(p_name), TRIM(COALESCE(p_phone, '')), p_deal_type, TRIM(COALESCE(p_district, '')), p_rooms,
            p_budget_min, p_budget_max, TRIM(COALESCE(p_wish, '')), v_account);
  COMMIT;
END$$

-- Changes a client's details (客户查询, where the details window is opened), provided nobody changed
-- them since the caller read version p_version.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE client_update(IN p_token VARCHAR(128), IN p_id INT,
    IN p_version INT, IN p_name VARCHAR(64), IN p_phone VARCHAR(32), IN p_deal_type VARCHAR(8),
    IN p_district VARCHAR(32), IN p_rooms INT, IN p_budget_min DECIMAL(12,2), IN p_budget_max DECIMAL(12,2),
    IN p_wish VARCHAR(200))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE v_version INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'dll_客户.dll', '外部接口_客户_查询', '客户查询', v_account);
  CALL check_client(p_name, p_deal_type, p_rooms, p_budget_min, p_budget_max);
  START TRANSACTION;
  SELECT version INTO v_version FROM clients WHERE id = p_id FOR UPDATE;
  IF v_version IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该客户已不存在。';
  END IF;
  IF p_version IS NULL OR v_version <> p_version THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该客户已被其他人修改，请关闭后重新打开。';
  END IF;
  UPDATE clients SET name = TRIM(p_name), phone = TRIM(COALESCE(p_phone, '')), deal_type = p_deal_type,
      district = TRIM(COALESCE(p_district, '')), rooms = p_rooms, budget_min = p_budget_min,
      budget_max = p_budget_max, wish = TRIM(COALESCE(p_wish, '')), version = version + 1
    WHERE id = p_id;
  COMMIT;
END$$

-- Records a contact with a client on p_date by the caller (客户跟进).
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE client_add_follow_up(IN p_token VARCHAR(128),
    IN p_client_id INT, IN p_date DATE, IN p_note VARCHAR(500))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'dll_客户.dll', '外部接口_客户_跟进', '客户跟进', v_account);
  IF TRIM(COALESCE(p_note, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '请填写跟进内容。';
  END IF;
  IF p_date IS NULL OR p_date > CURDATE() THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '跟进日期不能晚于今天。';
  END IF;
  START TRANSACTION;
  IF NOT EXISTS (SELECT 1 FROM clients WHERE id = p_client_id FOR UPDATE) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该客户已不存在。';
  END IF;
  INSERT INTO client_follow_ups (client_id, follow_date, employee, note)
    VALUES (p_client_id, p_date, v_account, TRIM(p_note));
  COMMIT;
END$$

DELIMITER ;

GRANT EXECUTE ON PROCEDURE qevk_oa.client_register TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.client_update TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.client_add_follow_up TO orvanta_application;
